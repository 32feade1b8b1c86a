#pragma once

#include "core/model/twips_per_pixel.h"
#include "services/app_state.h"
#include "core/model/debug_snapshots.h"
#include "core/model/diagram_document.h"
#include "services/host_services.h"

#include <string>

namespace zkr {

// Numbered copies of the document written before certain edits when the program runs with
// "-debug": "001.zkr..original", "002.zkr..AddAt.4", ...
class DebugSnapshotWriter : public DebugSnapshots {
public:
    DebugSnapshotWriter(const DiagramDocument &document, const AppState &state, StatusLine &status,
                   TwipsPerPixel twipsPerPixel);

    // The folder text: AppState::debugFolder, or "ZKRtest/" at the root of the program's drive.
    // It is used as a prefix as it stands.
    std::string debugFolder() const;

    // Writes the document to the folder text + the next number (at least three digits) +
    // ".zkr.." + label. Only an unreadable folder is reported; other failures are ignored.
    void setDebugPoint(const std::string &label) override;

private:
    const DiagramDocument &m_document;
    const AppState &m_state;
    StatusLine &m_status;
    TwipsPerPixel m_twipsPerPixel;
};

}  // namespace zkr
