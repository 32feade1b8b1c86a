#pragma once

#include "services/host_services.h"
#include "output/output_canvas.h"
#include "output/output_report.h"

#include <optional>

class QPrinter;


namespace zkr {

// The Print command: the print view on one page of a printer chosen in the print dialog, or
// of a PDF file chosen there, at its nominal size in the top-left corner of the printable area.
// The renderer draws it on the printer's own painter, so lines and text are vectors, sharp at
// the printer's resolution. Print Preview shows that page before it is printed.
class DiagramPrint {
public:
    DiagramPrint(StatusLine &status, ProblemReporter &reporter, CommonDialogs &dialogs, OutputCanvas &canvas);

    void printDiag();
    void printPreview();

private:
    int dotsPerInch() const;
    // Draws the page on the printer; the failure, or nothing once the page is out.
    std::optional<OutputFailure> paintPage(QPrinter &printer);

    StatusLine &m_status;
    ProblemReporter &m_reporter;
    CommonDialogs &m_dialogs;
    OutputCanvas &m_canvas;
};

}  // namespace zkr
