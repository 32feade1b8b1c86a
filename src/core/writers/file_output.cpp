/*
 * Hands the bytes to replaceFileAtomically and turns a failure's errno into an OutputFailure for
 * the given source; no value means the file was written.
 */
#include "core/writers/file_output.h"

#include "core/format/file_access.h"

#include <string_view>

namespace zkr {

std::optional<OutputFailure> writeWholeFile(const std::string &path, const QByteArray &bytes,
                                            const std::string &source)
{
    if (const auto failure = replaceFileAtomically(path, std::string_view(bytes.constData(), bytes.size())))
        return failureFromErrno(failure->number, source);
    return std::nullopt;
}

}  // namespace zkr
