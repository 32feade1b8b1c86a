#pragma once

#include "services/app_state.h"
#include "services/host_services.h"
#include "output/export_choices.h"
#include "output/offscreen_picture.h"

#include <functional>

namespace zkr {

// The Export command: the diagram written to a path chosen in the save dialog. JPEG (through
// FreeImage), Windows bitmap and PNG are the off-screen picture; SVG, PDF and LaTeX TikZ are
// drawn from the document as vectors. After the name, the choices dialog asks for the
// resolution, the crop, the kind of TikZ file and the version of an exercise; the format first
// offered is the last one exported.
class ImageExport {
public:
    ImageExport(OffscreenPicture &picture, OutputCanvas &canvas, StatusLine &status, ProblemReporter &reporter,
                CommonDialogs &dialogs, AppState &appState, SettingsStore &settings, ExportChoicesDialog &choices);

    void exportDiag();
    // Called when the choices dialog picks another version than the one drawn, so that the
    // window's own Version choice follows it.
    void onVersionChosen(std::function<void(const SheetOptions &)> chosen) { m_versionChosen = std::move(chosen); }

    // The save dialog's options, the given format's filter chosen.
    static FileDialogRequest dialogRequest(const std::string &lastFolder,
                                           DiagramFileFormat offered = DiagramFileFormat::Jpeg);

private:
    void finish(const std::string &path);

    OffscreenPicture &m_picture;
    OutputCanvas &m_canvas;
    StatusLine &m_status;
    ProblemReporter &m_reporter;
    CommonDialogs &m_dialogs;
    AppState &m_appState;
    SettingsStore &m_settings;
    ExportChoicesDialog &m_choices;
    std::function<void(const SheetOptions &)> m_versionChosen;
};

}  // namespace zkr
