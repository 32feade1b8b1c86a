// libFuzzer entry: the line decoder and the reader on arbitrary file content.

#include "reader_check.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    zkr::fuzz::checkReader({reinterpret_cast<const char *>(data), size});
    return 0;
}
