#pragma once

#include "services/app_state.h"
#include "services/host_services.h"
#include "output/offscreen_picture.h"

namespace zkr {

// The Export command: the off-screen picture as a JPEG (through FreeImage) or a Windows bitmap
// (through Qt) at a path chosen in the save dialog.
class ImageExport {
public:
    ImageExport(OffscreenPicture &picture, StatusLine &status, ProblemReporter &reporter,
                CommonDialogs &dialogs, AppState &appState);

    void exportDiag();

    // The save dialog's options.
    static FileDialogRequest dialogRequest(const std::string &lastFolder);

private:
    void finish(const std::string &path);

    OffscreenPicture &m_picture;
    StatusLine &m_status;
    ProblemReporter &m_reporter;
    CommonDialogs &m_dialogs;
    AppState &m_appState;
};

}  // namespace zkr
