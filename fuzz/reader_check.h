#pragma once

#include <string_view>

namespace zkr::fuzz {

// Feeds arbitrary bytes to the line decoder and the reader. Whatever the reader accepts must
// write back and read again to the same node table; a violation aborts.
void checkReader(std::string_view bytes);

}  // namespace zkr::fuzz
