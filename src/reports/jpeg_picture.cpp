/*
 * Turns a picture's packed RGB rows into JPEG bytes in memory and back with libjpeg, and works out
 * the size an oversized picture is cut to. Encoding and decoding take one path: check the input,
 * install the error handler, set the jump point, then pass one row at a time. A fatal library
 * error after that lands at the jump point, where the codec object is destroyed and nothing is
 * returned.
 */
#include "reports/jpeg_picture.h"

#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include <jpeglib.h>

namespace {

// The library reports a fault by a long jump back here, never by ending the
// program.
struct JpegError {
  // Must stay the first member: info->err points at it, and JumpBack casts that pointer to the
  // whole JpegError.
  jpeg_error_mgr manager;
  std::jmp_buf back;
};

void JumpBack(j_common_ptr info) { std::longjmp(reinterpret_cast<JpegError*>(info->err)->back, 1); }
void Silent(j_common_ptr) {}

}  // namespace

// Scaling both sides by the square root of the ratio scales the area by the ratio itself: 8000 x
// 4000 with a bound of 16,000,000 gives a scale of about 0.707 and 5656 x 2828.
std::pair<int, int> BoundedPictureSize(int width, int height, long long maxPixels) {
  width = std::max(width, 1);
  height = std::max(height, 1);
  const long long pixels = static_cast<long long>(width) * height;
  if (pixels <= maxPixels) return {width, height};
  const double scale = std::sqrt(static_cast<double>(maxPixels) / static_cast<double>(pixels));
  return {std::max(1, static_cast<int>(width * scale)), std::max(1, static_cast<int>(height * scale))};
}

std::optional<std::string> EncodeJpeg(const Picture& picture) {
  if (picture.width <= 0 || picture.height <= 0 ||
      picture.rgb.size() < static_cast<size_t>(picture.width) * static_cast<size_t>(picture.height) * 3)
    return std::nullopt;
  jpeg_compress_struct info{};
  JpegError error{};
  info.err = jpeg_std_error(&error.manager);
  error.manager.error_exit = JumpBack;
  error.manager.output_message = Silent;
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  if (setjmp(error.back)) {
    jpeg_destroy_compress(&info);
    std::free(buffer);
    return std::nullopt;
  }
  jpeg_create_compress(&info);
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = static_cast<JDIMENSION>(picture.width);
  info.image_height = static_cast<JDIMENSION>(picture.height);
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&info);
  jpeg_start_compress(&info, TRUE);
  const size_t stride = static_cast<size_t>(picture.width) * 3;
  while (info.next_scanline < info.image_height) {
    JSAMPROW row = const_cast<JSAMPROW>(picture.rgb.data() + info.next_scanline * stride);
    jpeg_write_scanlines(&info, &row, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  // The library allocated the buffer and leaves it to the caller, so the bytes are copied out
  // before it is freed.
  std::string bytes(reinterpret_cast<const char*>(buffer), size);
  std::free(buffer);
  return bytes;
}

std::optional<Picture> DecodeJpeg(const std::string& bytes) {
  if (bytes.empty()) return std::nullopt;
  jpeg_decompress_struct info{};
  JpegError error{};
  info.err = jpeg_std_error(&error.manager);
  error.manager.error_exit = JumpBack;
  error.manager.output_message = Silent;
  // Filled through a pointer set before the jump point, as a value a long
  // jump may come back over must be.
  const auto picture = std::make_unique<Picture>();
  if (setjmp(error.back)) {
    jpeg_destroy_decompress(&info);
    return std::nullopt;
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<unsigned long>(bytes.size()));
  jpeg_read_header(&info, TRUE);
  // Set after the header is read, which fills in defaults, and before decompression starts; the
  // stride below relies on three bytes a pixel.
  info.out_color_space = JCS_RGB;
  jpeg_start_decompress(&info);
  picture->width = static_cast<int>(info.output_width);
  picture->height = static_cast<int>(info.output_height);
  const size_t stride = static_cast<size_t>(info.output_width) * 3;
  picture->rgb.resize(stride * info.output_height);
  while (info.output_scanline < info.output_height) {
    JSAMPROW row = picture->rgb.data() + info.output_scanline * stride;
    jpeg_read_scanlines(&info, &row, 1);
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  return std::move(*picture);
}
