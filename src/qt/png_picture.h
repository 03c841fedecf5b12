#pragma once
// Our own pictures and the toolkit's compiled-in ones are PNG files: read
// them as PNG by name. A reader left to guess the format asks every image
// plugin installed (GIF, ICO, JPEG, ...) first, which loads them all at the
// start of every run only to read a PNG.
#include <QIcon>
#include <QStringList>

// An icon holding every picture of `paths` that reads as PNG, each at its own
// size (as an icon made from those files holds them); a null icon when none
// reads.
QIcon PngIcon(const QStringList& paths);

// The same icon, its files read when it is first drawn or measured: for a
// picture most windows never show. Null when the first file is not there.
QIcon PngIconReadAtFirstUse(const QStringList& paths);
