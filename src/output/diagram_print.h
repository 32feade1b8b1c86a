#pragma once

#include "services/host_services.h"
#include "output/output_canvas.h"


namespace zkr {

// The Print command: the print view on one page of a printer chosen in the print dialog, at
// its nominal size in the top-left corner of the printable area. The renderer draws it on the
// printer's own painter, so lines and text are vectors, sharp at the printer's resolution.
class DiagramPrint {
public:
    DiagramPrint(StatusLine &status, ProblemReporter &reporter, CommonDialogs &dialogs, OutputCanvas &canvas);

    void printDiag();

private:
    StatusLine &m_status;
    ProblemReporter &m_reporter;
    CommonDialogs &m_dialogs;
    OutputCanvas &m_canvas;
};

}  // namespace zkr
