#pragma once

#include <QByteArray>
#include <QImage>

#include <string>
#include <variant>

namespace zkr {

// An RGB32 picture as an 8-bit RGB PNG file with its resolution, or what went wrong. Rows go
// unfiltered and zlib compresses at its fastest: line art shrinks well that way, and the file
// is made in a third of the time Qt's PNG writer needs at any setting.
[[nodiscard]] std::variant<QByteArray, std::string> encodePng(const QImage &image);

}  // namespace zkr
