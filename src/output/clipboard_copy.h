#pragma once

#include "services/host_services.h"
#include "output/offscreen_picture.h"

namespace zkr {

// The Copy command: the off-screen picture onto the system clipboard.
class ClipboardCopy {
public:
    ClipboardCopy(OffscreenPicture &picture, StatusLine &status, ProblemReporter &reporter);

    // Offers the picture as an image (the platform's bitmap formats through Qt) and as PNG.
    void copyToClipboard();

private:
    OffscreenPicture &m_picture;
    StatusLine &m_status;
    ProblemReporter &m_reporter;
};

}  // namespace zkr
