#pragma once

#include "services/host_services.h"
#include "output/offscreen_picture.h"

#include <QRectF>
#include <QSize>

namespace zkr {

// The Print command: the off-screen picture on one page of a printer chosen in the print
// dialog, at its nominal size in the top-left corner of the printable area.
class DiagramPrint {
public:
    DiagramPrint(OffscreenPicture &picture, StatusLine &status, ProblemReporter &reporter,
                 CommonDialogs &dialogs, OutputCanvas &canvas);

    void printDiag();

    // Where a picture of that many pixels lands on a device of dpi dots per inch: each pixel
    // the size of a display pixel, from the origin of the printable area.
    static QRectF nominalRect(QSize pixels, TwipsPerPixel tpp, double dpiX, double dpiY);

private:
    OffscreenPicture &m_picture;
    StatusLine &m_status;
    ProblemReporter &m_reporter;
    CommonDialogs &m_dialogs;
    OutputCanvas &m_canvas;
};

}  // namespace zkr
