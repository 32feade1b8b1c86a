#include "output_check.h"
#include "subcommand.h"

#include <cerrno>
#include <cstring>
#include <ostream>

namespace zkr::zkrtool {

int finishOutput(std::ostream &out, std::ostream &err, int code)
{
    errno = 0;
    out.flush();
    if (out)
        return code;
    // Standard output reaches the system only when it is flushed, so the reason of the last
    // failed write is still in errno here.
    const int reason = errno;
    err << "Cannot write the output: "
        << (reason != 0 ? std::strerror(reason) : "the output stream failed") << '\n';
    err.flush();
    return code == ExitOk ? ExitFailed : code;
}

}  // namespace zkr::zkrtool
