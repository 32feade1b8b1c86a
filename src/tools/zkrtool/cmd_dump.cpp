/*
 * Decodes a diagram file line by line and prints the text as UTF-8. It stops at the first line
 * that is not octal or lacks its CR LF, by which time the lines before it are already printed. An
 * empty file prints nothing and succeeds.
 */
#include "core/format/mdl_crypt.h"
#include "core/format/windows1252.h"
#include "core/format/diagram_file.h"
#include "subcommand.h"
#include "tool_files.h"

#include <ostream>

namespace zkr::zkrtool {

// Prints each line decoded, without looking at what the fields say, so that a file the
// reader refuses can still be inspected.
int runDump(const Invocation &call)
{
    if (!expectArgs(call, "dump", 1))
        return ExitUsage;
    const std::string &path = call.args[0];
    if (!diagramFileExists(path)) {
        call.err << "File " << displayName(path) << " does not exist.\n";
        return ExitFailed;
    }
    const FileBytes file = readRegularFile(path, kMaxFileBytes);
    if (!file.ok()) {
        call.err << "zkrtool: cannot read " << displayName(path) << ": " << file.failure->description
                 << (file.failure->tooLarge ? " (no diagram file is larger than 128 MiB)" : "") << '\n';
        return ExitFailed;
    }
    const std::string &bytes = file.bytes;

    std::size_t start = 0;
    int lineNumber = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find("\r\n", start);
        const bool last = end == std::string::npos;
        if (last)
            end = bytes.size();
        ++lineNumber;
        const auto decoded = mdlCrypt::octalDecode(std::string_view(bytes).substr(start, end - start));
        if (!decoded) {
            call.err << "zkrtool: line " << lineNumber << " of " << displayName(path) << " is not octal text\n";
            return ExitFailed;
        }
        call.out << windows1252ToUtf8(*decoded) << '\n';
        // Tested only after the output, so an unfinished last line is still shown before the
        // command fails.
        if (last) {
            call.err << "zkrtool: line " << lineNumber << " of " << displayName(path) << " has no CR LF\n";
            return ExitFailed;
        }
        // Skips the CR LF: a 6-byte line at 0 ends at 6 and the next starts at 8. A final CR LF
        // puts start at the file's size, which ends the loop without an extra empty line.
        start = end + 2;
    }
    return ExitOk;
}

}  // namespace zkr::zkrtool
