#pragma once

#include "core/render/diagram_renderer.h"
#include "output/output_canvas.h"
#include "services/app_state.h"
#include "services/host_services.h"

#include <string>

namespace zkr {

// NAME-key.EXT beside NAME.EXT.
std::string keyPathFor(const std::string &path);

struct WorksheetKeyServices {
    OutputCanvas &canvas;
    StatusLine &status;
    ProblemReporter &reporter;
    CommonDialogs &dialogs;
    AppState &appState;
};

// File > Export Worksheet and Key...: the exercise as chosen under File > Version (the worksheet
// when the answer key is chosen) in NAME.EXT and its answer key in NAME-key.EXT, both drawn from
// the document at the same places. A PDF can instead hold both as two pages of one file, the
// key on page 2.
class WorksheetKeyExport {
public:
    explicit WorksheetKeyExport(WorksheetKeyServices services) : m_services(services) {}

    void exportBoth();

private:
    WorksheetKeyServices m_services;
};

}  // namespace zkr
