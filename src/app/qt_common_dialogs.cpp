/*
 * Shows Qt's modal dialogs for requests made of plain structs and UTF-8 strings, and turns the
 * answers back into such values. openFile and saveFile share fileDialog; the other methods each
 * build their own dialog on the stack and wait in exec(). The methods that return an optional give
 * nullopt for a cancel, for an unusable choice and where no dialog can be shown, so a caller
 * cannot tell these apart. Between calls the object holds just the owner window and the custom
 * colours, which the dialogs read but do not change.
 */
#include "qt_common_dialogs.h"

#include "file_dialog_options.h"

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QGroupBox>
#include <QMessageBox>
#include <QFile>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace zkr {

namespace {

// Dialogs need a running widget application; without one they cannot be shown, which callers
// see as a cancel.
bool canShowDialogs()
{
    // The cast gives null both when there is no application object and when it is a
    // QCoreApplication or QGuiApplication, which cannot show widgets.
    return qobject_cast<QApplication *>(QCoreApplication::instance()) != nullptr;
}

QString fromUtf8(const std::string &text)
{
    return QString::fromStdString(text);
}

QMessageBox::Icon messageIcon(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Critical: return QMessageBox::Critical;
    case MessageIcon::Warning: return QMessageBox::Warning;
    case MessageIcon::Question: return QMessageBox::Question;
    case MessageIcon::Information: return QMessageBox::Information;
    case MessageIcon::None: break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons messageButtons(MessageButtons buttons)
{
    switch (buttons) {
    case MessageButtons::Ok: return QMessageBox::Ok;
    case MessageButtons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case MessageButtons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case MessageButtons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

// What closing the box without a button means.
MessageAnswer dismissedAnswer(MessageButtons buttons)
{
    // A Yes/No box has no Cancel to report, so closing it counts as No. The same answer serves
    // when no box can be shown at all.
    switch (buttons) {
    case MessageButtons::Ok: return MessageAnswer::Ok;
    case MessageButtons::YesNo: return MessageAnswer::No;
    case MessageButtons::OkCancel:
    case MessageButtons::YesNoCancel: break;
    }
    return MessageAnswer::Cancel;
}

}  // namespace

// owner_ is a QPointer: once the owner widget is destroyed it reads as null, and later dialogs
// open without a parent.
QtCommonDialogs::QtCommonDialogs(QWidget *owner, CustomColours customColours)
    : owner_(owner), customColours_(customColours)
{
}

std::optional<FileDialogResult> QtCommonDialogs::openFile(const FileDialogRequest &request)
{
    return fileDialog(request, false);
}

std::optional<FileDialogResult> QtCommonDialogs::saveFile(const FileDialogRequest &request)
{
    return fileDialog(request, true);
}

std::optional<FileDialogResult> QtCommonDialogs::fileDialog(const FileDialogRequest &request, bool save)
{
    if (!canShowDialogs())
        return std::nullopt;
    QFileDialog dialog(owner_, fromUtf8(request.title));
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // A file to be saved need not exist yet, so fileMustExist counts for opening alone.
    dialog.setFileMode(!save && request.fileMustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    if (save && !request.confirmOverwrite)
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
    const QStringList filters = nameFiltersFromFilterText(fromUtf8(request.filter));
    // Without filters there is nothing to index, and Qt's own default filter stays.
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        dialog.selectNameFilter(filters[filterPosition(request.filterIndex, int(filters.size()))]);
    }
    if (!request.initialFolder.empty())
        dialog.setDirectory(fromUtf8(request.initialFolder));
    // Qt adds the extension before it asks about overwriting, so the question names the file
    // that will really be written.
    QString extension = fromUtf8(request.defaultExtension);
    // Both ".txt" and "txt" end up as "txt", the form in which the suffix is compared and set
    // below.
    while (extension.startsWith(u'.'))
        extension.remove(0, 1);
    if (save) {
        dialog.setDefaultSuffix(extension);
        // A name typed without an extension takes the one of the file type the user picked, so
        // "tree" saved as SVG becomes tree.svg; a filter of all files keeps the default.
        QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog, extension](const QString &filter) {
            const QString picked = filterExtension(filter);
            dialog.setDefaultSuffix(picked.isEmpty() ? extension : picked);
        });
    }

    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // An accepted dialog can still name nothing or a folder; both count as a cancel, so a result
    // has a non-empty path that was no folder.
    const QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty() || chosen.first().isEmpty() || QFileInfo(chosen.first()).isDir())
        return std::nullopt;

    FileDialogResult result;
    // The suffix is read back from the dialog because the handler above may have changed it since
    // the start. The helper gets its turn here for a name that the dialog returned without an
    // extension.
    QString path = QFileInfo(chosen.first()).absoluteFilePath();
    if (save)
        path = withDefaultExtension(path, dialog.defaultSuffix());
    result.path = path.toStdString();
    // The result counts filters from 1: the third filter, at position 2, gives 3. A filter that is
    // not in the list, or an empty list, gives 1.
    const qsizetype filter = filters.indexOf(dialog.selectedNameFilter());
    result.filterIndex = filter >= 0 ? int(filter) + 1 : 1;
    return result;
}

std::optional<PrintDialogResult> QtCommonDialogs::print()
{
    // Nothing is printed here: the answer carries either a printer name or the path of a PDF file,
    // with the other field left empty.
    if (!canShowDialogs())
        return std::nullopt;
    QPrinter printer;
    printer.setCopyCount(1);
    printer.setCollateCopies(false);
    QPrintDialog dialog(&printer, owner_);
    // No page range and no selection; printing to a PDF file is offered even where no printer
    // is installed.
    dialog.setOptions(QAbstractPrintDialog::PrintShowPageSize | QAbstractPrintDialog::PrintToFile);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // The path is encoded as the file system expects it, unlike the printer name below, which is
    // UTF-8.
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty())
        return PrintDialogResult{{}, QFile::encodeName(printer.outputFileName()).toStdString()};
    // A PDF choice without a file name also ends here, as its format is not the native one.
    if (printer.outputFormat() != QPrinter::NativeFormat || printer.printerName().isEmpty())
        return std::nullopt;
    return PrintDialogResult{printer.printerName().toStdString(), {}};
}

void QtCommonDialogs::printPreview(int dotsPerInch, const std::function<void(QPrinter &)> &paint)
{
    if (!canShowDialogs())
        return;
    QPrinter printer(QPrinter::HighResolution);
    // The resolution replaces the one that HighResolution chose, and has to be set before painting
    // starts on the printer.
    printer.setResolution(dotsPerInch);
    QPrintPreviewDialog dialog(&printer, owner_);
    dialog.setWindowTitle(QCoreApplication::translate("zkr::Output", "Print Preview"));
    // The preview asks for the pages again whenever it has to be redrawn, so paint must draw the
    // whole output on each call. Holding it by reference works because exec() returns before this
    // method does.
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&paint](QPrinter *target) { paint(*target); });
    dialog.exec();
}

std::optional<ColourRef> QtCommonDialogs::chooseColour(ColourRef current)
{
    if (!canShowDialogs())
        return std::nullopt;
    // QColorDialog keeps custom colours for the whole application and not for one dialog, so they
    // are put in again on each call.
    for (int i = 0; i < int(customColours_.size()); ++i)
        QColorDialog::setCustomColor(i, colourFromRef(customColours_[size_t(i)], customColours_));
    QColorDialog dialog(colourFromRef(current, customColours_), owner_);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const QColor chosen = dialog.selectedColor();
    if (!chosen.isValid())
        return std::nullopt;
    return refFromColour(chosen);
}

std::optional<FontChoice> QtCommonDialogs::chooseFont(const FontSpec &current)
{
    if (!canShowDialogs())
        return std::nullopt;
    QFontDialog dialog(fontFromSpec(current), owner_);
    // Qt's own dialog, so that its effects box (underline, strikeout) can be left out: the
    // caller keeps only face, size, weight and italic.
    dialog.setOption(QFontDialog::DontUseNativeDialog);
    // Hiding the box that surrounds the check boxes takes its frame and title away too; a check
    // box outside a group box stays.
    for (QCheckBox *box : dialog.findChildren<QCheckBox *>()) {
        if (auto *group = qobject_cast<QGroupBox *>(box->parentWidget()))
            group->hide();
    }
    // The font as the dialog shows it at first: what the user leaves as it stands is no choice.
    const QFont shown = dialog.currentFont();
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return fontChoiceFromDialog(current, shown, dialog.selectedFont());
}

MessageAnswer QtCommonDialogs::messageBox(const MessageBoxRequest &request)
{
    if (!canShowDialogs())
        return dismissedAnswer(request.buttons);
    QString text = fromUtf8(request.text);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QMessageBox box(messageIcon(request.icon), fromUtf8(request.title), text,
                    messageButtons(request.buttons), owner_);
    // Left to itself Qt guesses whether a text is rich text; as plain text, a "<" in a message or
    // caption shows as typed.
    box.setTextFormat(Qt::PlainText);
    // button() gives null when the box has no Yes button, so a caption sent with other buttons is
    // ignored.
    if (QAbstractButton *yes = box.button(QMessageBox::Yes); yes && !request.yesCaption.empty())
        yes->setText(fromUtf8(request.yesCaption));
    switch (box.exec()) {
    case QMessageBox::Ok: return MessageAnswer::Ok;
    case QMessageBox::Cancel: return MessageAnswer::Cancel;
    case QMessageBox::Yes: return MessageAnswer::Yes;
    case QMessageBox::No: return MessageAnswer::No;
    default: return dismissedAnswer(request.buttons);
    }
}

}  // namespace zkr
