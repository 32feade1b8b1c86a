#pragma once

#include "core/format/file_access.h"
#include "core/model/twips_per_pixel.h"
#include "core/model/diagram_document.h"

#include <cstdint>
#include <string_view>

namespace zkr {

enum class ReadProblem {
    None,
    NotCreatedByZkr,  // the header does not begin with the format name
    OlderVersion,     // the format name with another version
    Invalid,          // anything else that cannot be read
    Unreadable,       // the file could not be opened or read: see ReadOutcome::failure
};

// The texts and number of the report of a read problem.
struct ReadProblemReport {
    std::int32_t number;
    const char *description;  // "File format invalid."
    const char *statusText;   // the same without its final full stop
};

ReadProblemReport readProblemReport(ReadProblem problem);

struct ReadOutcome {
    ReadProblem problem = ReadProblem::None;
    DiagramDocument document;  // the document read; meaningless when problem is not None
    FileFailure failure;       // why, when problem is Unreadable

    bool ok() const { return problem == ReadProblem::None; }
};

// No document comes near these: 32767 node lines of at most 1000 characters, three bytes each.
inline constexpr std::size_t kMaxFileBytes = 128u * 1024u * 1024u;

// Reads the content of a diagram file into fresh (the default document, so that whatever the
// file does not say keeps its default) and returns it. Only the header tag is checked for the
// version. Fields are taken as they stand, except that a parent outside the table or a cycle
// of parents makes the file invalid: such a table cannot be walked.
[[nodiscard]] ReadOutcome readDiagram(std::string_view bytes, DiagramDocument fresh,
                        const TwipsPerPixel &twipsPerPixel);

}  // namespace zkr
