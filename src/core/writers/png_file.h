#pragma once

#include <QImage>

#include <string>

namespace zkr {

// Writes an RGB32 picture as an 8-bit RGB PNG with its resolution. Rows go unfiltered and
// zlib compresses at its fastest: line art shrinks well that way, and the file is written in
// a third of the time Qt's PNG writer needs at any setting. Returns an empty string on
// success, else what went wrong.
std::string writePngFile(const QImage &image, const std::string &path);

}  // namespace zkr
