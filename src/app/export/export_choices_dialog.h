#pragma once

#include "output/export_choices.h"

class QWidget;

namespace zkr {

// The "Export Options" dialog shown after the Export dialog's name: the resolution for
// pictures, "Crop to the Drawing" for every format, "Picture Only (for \input)" for TikZ, and the
// Version of an exercise for every format.
class QtExportChoicesDialog : public ExportChoicesDialog {
public:
    explicit QtExportChoicesDialog(QWidget *owner) : m_owner(owner) {}

    std::optional<ExportChoices> askExportChoices(DiagramFileFormat format, const ExportChoices &current) override;

private:
    QWidget *m_owner;
};

}  // namespace zkr
