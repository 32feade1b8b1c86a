/*
 * Writes an empty document, built for the tool's own twips per pixel, to the single path given.
 */
#include "core/format/empty_document.h"
#include "subcommand.h"
#include "tool_files.h"

namespace zkr::zkrtool {

int runNew(const Invocation &call)
{
    if (!expectArgs(call, "new", 1))
        return ExitUsage;
    return writeForTool(call.args[0], emptyDocument(kToolTwipsPerPixel), call.err) ? ExitOk
                                                                                   : ExitFailed;
}

}  // namespace zkr::zkrtool
