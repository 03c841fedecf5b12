#pragma once
// A drawn picture as JPEG bytes and back, and the bound on its size.
#include <optional>
#include <string>

#include "core/presenter.h"

// The size of a picture `width` x `height` kept within `maxPixels`, its
// proportions kept; the same size when it is within already.
std::pair<int, int> BoundedPictureSize(int width, int height, long long maxPixels);

// The picture compressed as JPEG at the library's usual quality; nothing
// when it could not be.
std::optional<std::string> EncodeJpeg(const Picture& picture);
// JPEG bytes read back into a picture; nothing when they are no JPEG.
std::optional<Picture> DecodeJpeg(const std::string& bytes);
