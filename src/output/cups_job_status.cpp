/*
 * Turns the status of the last CUPS request into a failure to report, or into nothing when it
 * succeeded or the program is built without CUPS.
 */
#include "output/cups_job_status.h"

#ifdef ZKR_HAVE_CUPS
#include <cups/cups.h>
#endif

namespace zkr {

std::optional<OutputFailure> lastCupsRequestFailure(const std::string &source)
{
#ifdef ZKR_HAVE_CUPS
    const ipp_status_t status = cupsLastError();
    // Success has several codes, not just zero, so the test is a range.
    if (status > IPP_STATUS_OK_EVENTS_COMPLETE) {
        const char *text = cupsLastErrorString();
        return OutputFailure{static_cast<int>(status), text && *text ? text : ippErrorString(status), source};
    }
#else
    (void)source;
#endif
    return std::nullopt;
}

}  // namespace zkr
