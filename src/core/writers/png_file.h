#pragma once

#include <QByteArray>
#include <QImage>

#include <string>
#include <variant>

namespace zkr {

// An RGB32 picture as an 8-bit PNG file with its resolution, or what went wrong: grey when every
// pixel is grey (a diagram in its default colours: a third of the data, so a third of the time
// and less than half the file), RGB otherwise; the decoded pixels are the picture's either way.
// Rows go unfiltered and zlib compresses at level 1: levels 2 and 3 took as long for 2-4 %
// smaller files, level 4 took 1.7 times as long, run-length and Huffman-only coding took as
// long or longer for files 1.6 to 3.5 times as large, and no compression wrote files 17 times
// as large. A picture of 256 rows and more compresses in bands of at least 128 rows, up to eight
// side by side (a 1180-pixel diagram in a fifth of the time, for a file 6 % larger).
[[nodiscard]] std::variant<QByteArray, std::string> encodePng(const QImage &image);

}  // namespace zkr
