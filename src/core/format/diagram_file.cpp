#include "core/format/diagram_file.h"

namespace zkr {

std::optional<WriteFailure> saveDiagramFile(const std::string &path, const DiagramDocument &doc,
                                            const TwipsPerPixel &twipsPerPixel, int *cutLines)
{
    WriteOutcome content = writeDiagram(doc, twipsPerPixel);
    if (!content.ok())
        return content.failure;
    if (cutLines)
        *cutLines = content.cutLines;
    if (const auto failure = replaceFileAtomically(path, content.bytes))
        return WriteFailure{failure->number, failure->description};
    return std::nullopt;
}

ReadOutcome readDiagramFile(const std::string &path, DiagramDocument fresh,
                            const TwipsPerPixel &twipsPerPixel)
{
    FileBytes file = readRegularFile(path, kMaxFileBytes);
    if (!file.ok()) {
        ReadOutcome outcome;
        // No document is that large: the reader's own verdict, as for any other impossible file.
        outcome.problem = file.failure->tooLarge ? ReadProblem::Invalid : ReadProblem::Unreadable;
        outcome.failure = std::move(*file.failure);
        return outcome;
    }
    return readDiagram(file.bytes, std::move(fresh), twipsPerPixel);
}

bool diagramFileExists(const std::string &path)
{
    return pathKind(path) != PathKind::Missing;
}

std::string folderOf(const std::string &path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace zkr
