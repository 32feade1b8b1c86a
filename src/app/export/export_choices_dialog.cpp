/*
 * Asks how a diagram should be exported and gives back a changed copy of the caller's choices, or
 * nothing when the user cancels. The controls depend on the file format: the resolution and TikZ
 * pointers stay null where the format has no such choice, and after the dialog is accepted the
 * same pointers decide which fields are read back. The version table serves twice, filling the
 * combo box in its own order and turning the chosen index back into sheet settings.
 */
#include "app/export/export_choices_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QVBoxLayout>

#include <algorithm>
#include <iterator>

namespace zkr {

std::optional<ExportChoices> QtExportChoicesDialog::askExportChoices(DiagramFileFormat format,
                                                                     const ExportChoices &current)
{
    // Widgets need a QApplication; with only a QCoreApplication, or no application object, the
    // answer is the same as for a cancelled dialog.
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return std::nullopt;
    QDialog dialog(m_owner);
    dialog.setObjectName(QStringLiteral("ExportChoicesDialog"));
    dialog.setWindowTitle(QCoreApplication::translate("zkr::ExportChoicesDialog", "Export Options"));
    dialog.setMinimumWidth(dialog.fontMetrics().horizontalAdvance(dialog.windowTitle()) * 3);
    auto *form = new QFormLayout;

    QComboBox *resolution = nullptr;
    if (hasResolution(format)) {
        resolution = new QComboBox(&dialog);
        resolution->setObjectName(QStringLiteral("exportResolution"));
        for (int scale = 1; scale <= kMaxExportScale; ++scale)
            resolution->addItem(QCoreApplication::translate("zkr::ExportChoicesDialog", "%1x").arg(scale), scale);
        // Item 0 stands for scale 1, so the index is the scale less one. A stored 0 is raised to 1
        // and selects index 0; a scale above the limit selects the last item.
        resolution->setCurrentIndex(std::clamp(current.scale, 1, kMaxExportScale) - 1);
        form->addRow(QCoreApplication::translate("zkr::ExportChoicesDialog", "&Resolution:"), resolution);
    }
    auto *crop = new QCheckBox(QCoreApplication::translate("zkr::ExportChoicesDialog", "&Crop to the Drawing"), &dialog);
    crop->setObjectName(QStringLiteral("exportCrop"));
    crop->setChecked(current.crop);
    form->addRow(crop);
    QCheckBox *pictureOnly = nullptr;
    if (format == DiagramFileFormat::Tex) {
        pictureOnly = new QCheckBox(QCoreApplication::translate("zkr::ExportChoicesDialog", "&Picture Only (for \\input)"), &dialog);
        pictureOnly->setObjectName(QStringLiteral("exportTikzPictureOnly"));
        pictureOnly->setChecked(current.tikzPictureOnly);
        form->addRow(pictureOnly);
    }

    // The same four as File > Version; the gaps keep their style.
    const struct {
        const char *caption;
        SheetVersion version;
        bool captions;
    } versions[] = {{QT_TRANSLATE_NOOP("zkr::ExportChoicesDialog", "Answer key"), SheetVersion::Key, false},
                    {QT_TRANSLATE_NOOP("zkr::ExportChoicesDialog", "Worksheet"), SheetVersion::Worksheet, false},
                    {QT_TRANSLATE_NOOP("zkr::ExportChoicesDialog", "Empty tree lines only"), SheetVersion::EmptyTree,
                     false},
                    {QT_TRANSLATE_NOOP("zkr::ExportChoicesDialog", "Empty tree lines and captions"),
                     SheetVersion::EmptyTree, true}};
    auto *version = new QComboBox(&dialog);
    version->setObjectName(QStringLiteral("exportVersion"));
    for (const auto &item : versions) {
        version->addItem(QCoreApplication::translate("zkr::ExportChoicesDialog", item.caption));
        // The captions flag counts only for the empty tree. A flag left on while the version is
        // Worksheet is taken as false here, so the Worksheet entry still matches.
        const bool captions = current.sheet.version == SheetVersion::EmptyTree && current.sheet.emptyTreeCaptions;
        if (item.version == current.sheet.version && item.captions == captions)
            version->setCurrentIndex(version->count() - 1);
    }
    form->addRow(QCoreApplication::translate("zkr::ExportChoicesDialog", "&Version:"), version);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto *layout = new QVBoxLayout(&dialog);
    layout->addLayout(form);
    layout->addWidget(buttons);
    (resolution ? static_cast<QWidget *>(resolution) : crop)->setFocus();

    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // Starts from the current choices, so a field without a control in this dialog, such as the
    // scale for a format without resolution, comes back unchanged.
    ExportChoices chosen = current;
    if (resolution)
        chosen.scale = resolution->currentData().toInt();
    chosen.crop = crop->isChecked();
    // A combo box without a selection reports -1; the clamp turns that into the first entry and
    // keeps the table lookup in range.
    const auto &picked = versions[std::clamp(version->currentIndex(), 0, int(std::size(versions)) - 1)];
    chosen.sheet.version = picked.version;
    chosen.sheet.emptyTreeCaptions = picked.captions;
    if (pictureOnly)
        chosen.tikzPictureOnly = pictureOnly->isChecked();
    return chosen;
}

}  // namespace zkr
