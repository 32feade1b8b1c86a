/*
 * Numbers snapshots by what the folder already holds: the entries that are not directories are
 * counted and the document is saved under the next number, so no counter lives in memory and
 * numbering continues across runs. The folder is opened first, and an error there ends the call
 * before anything is written. Document and state are held by reference, so a call sees them as
 * they are at that moment.
 */
#include "document/debug_snapshot_writer.h"

#include "core/format/diagram_file.h"

#include <cstdio>
#include <filesystem>

#include <QCoreApplication>

namespace zkr {

namespace fs = std::filesystem;

DebugSnapshotWriter::DebugSnapshotWriter(const DiagramDocument &document, const AppState &state,
                               StatusLine &status, TwipsPerPixel twipsPerPixel)
    : m_document(document), m_state(state), m_status(status), m_twipsPerPixel(twipsPerPixel)
{
}

std::string DebugSnapshotWriter::debugFolder() const
{
    if (!m_state.debugFolder.empty())
        return m_state.debugFolder;
    // The drive root; on this platform every absolute path starts at "/".
    return "/ZKRtest/";
}

void DebugSnapshotWriter::setDebugPoint(const std::string &label)
{
    const std::string folder = debugFolder();
    std::error_code ec;
    fs::directory_iterator it(folder, ec);
    if (ec) {
        m_status.statusHandler(StatusErr, QCoreApplication::translate("zkr::DebugSnapshotWriter",
                                                                      "Unable to set debug point, specified folder "
                                                                      "invalid: %1")
                                              .arg(QString::fromStdString(folder))
                                              .toStdString());
        return;
    }
    int files = 0;
    for (const fs::directory_iterator end; !ec && it != end; it.increment(ec)) {
        std::error_code typeError;
        if (!it->is_directory(typeError))
            ++files;
    }
    char number[16];
    // Zero padding keeps the names in order up to 999: 2 files give 003, while 1000 files give
    // 1001, which the width does not cut.
    std::snprintf(number, sizeof number, "%03d", files + 1);
    // Debug snapshots are silent: one that cannot be written is missing from the folder.
    (void)saveDiagramFile(folder + number + ".zkr.." + label, m_document, m_twipsPerPixel);
}

}  // namespace zkr
