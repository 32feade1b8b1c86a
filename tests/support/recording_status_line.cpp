/*
 * Records each call first and only then works out the panels, so the list also holds the calls
 * that the panels ignored.
 */
#include "recording_status_line.h"

namespace zkr::test {

void RecordingStatusLine::statusHandler(std::int32_t code, const std::string &message)
{
    calls.push_back({code, message});
    // The message is dropped too; another phase code, such as StatusOk, ends this state.
    if (panel1 == "SEL" && (code == StatusDrw || code == StatusClr))
        return;
    static const struct { std::int32_t code; const char *text; } texts[] = {
        {StatusOk, "OK"}, {StatusErr, "ERR"}, {StatusSel, "SEL"}, {StatusDrw, "DRW"},
        {StatusClr, "CLR"}, {StatusOpn, "OPN"}, {StatusSav, "SAV"}, {StatusExp, "EXP"},
        {StatusCpy, "CPY"}, {StatusPrn, "PRN"},
    };
    for (const auto &t : texts) {
        if (t.code == code)
            panel1 = t.text;
    }
    panel2 = message;
}

}  // namespace zkr::test
