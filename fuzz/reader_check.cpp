#include "reader_check.h"

#include "core/format/diagram_reader.h"
#include "core/format/diagram_writer.h"
#include "core/format/empty_document.h"
#include "core/format/mdl_crypt.h"

#include <cstdlib>

namespace zkr::fuzz {

void checkReader(std::string_view bytes)
{
    const TwipsPerPixel tpp{15, 15};
    // Without the digits 8 and 9 decoding is exactly the inverse of encoding.
    if (const auto decoded = mdlCrypt::octalDecode(bytes);
        decoded && bytes.find_first_of("89") == std::string_view::npos &&
        mdlCrypt::octalEncode(*decoded, static_cast<int>(decoded->size())) != bytes)
        std::abort();
    const ReadOutcome first = readDiagram(bytes, emptyDocument(tpp), tpp);
    if (!first.ok())
        return;
    const WriteOutcome written = writeDiagram(first.document, tpp);
    if (!written.ok())
        return;  // e.g. a line longer than the writer stores
    const ReadOutcome second = readDiagram(written.bytes, emptyDocument(tpp), tpp);
    if (!second.ok() || second.document.nodes != first.document.nodes ||
        second.document.invertHorizontally != first.document.invertHorizontally)
        std::abort();
}

}  // namespace zkr::fuzz
