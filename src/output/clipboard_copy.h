#pragma once

#include "services/host_services.h"
#include "output/offscreen_picture.h"

namespace zkr {

// The Copy command: the off-screen picture onto the system clipboard.
class ClipboardCopy {
public:
    ClipboardCopy(OffscreenPicture &picture, OutputCanvas &canvas, StatusLine &status, ProblemReporter &reporter);

    // Offers the picture as an image (the platform's bitmap formats through Qt), as PNG and as
    // SVG drawn straight from the document, which office suites and vector editors paste sharp.
    void copyToClipboard();

private:
    OffscreenPicture &m_picture;
    OutputCanvas &m_canvas;
    StatusLine &m_status;
    ProblemReporter &m_reporter;
};

}  // namespace zkr
