/*
 * Exports the diagram twice from one dialog, once as a worksheet and once as its answer key,
 * either as two files or as two pages of one PDF. All questions are asked before anything is
 * written, so cancelling leaves the disk untouched. Both ways of writing put their error in the
 * same failure value, which is reported once at the end; the last folder is remembered only after
 * success.
 */
#include "app/worksheet/worksheet_key_export.h"

#include "core/format/diagram_file.h"
#include "core/format/file_access.h"
#include "core/writers/diagram_file_output.h"
#include "core/writers/vector_picture.h"
#include "output/export_format.h"
#include "output/image_export.h"
#include "output/output_report.h"
#include "view/wait_pointer.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <filesystem>

namespace zkr {

namespace {

const char *const kSource = "frmMain.exportWorksheetAndKey";

std::string text(const char *source)
{
    return QCoreApplication::translate("zkr::WorksheetKeyExport", source).toStdString();
}

}  // namespace

// Adds "-key" before the last extension, in the same folder: "tree.v2.png" becomes
// "tree.v2-key.png", and "tree" becomes "tree-key".
std::string keyPathFor(const std::string &path)
{
    const std::filesystem::path p(path);
    std::filesystem::path key = p.parent_path() / (p.stem().string() + "-key" + p.extension().string());
    return key.string();
}

void WorksheetKeyExport::exportBoth()
{
    FileDialogRequest request = ImageExport::dialogRequest(m_services.appState.lastFolder);
    request.title = text("Export Worksheet and Key");
    const auto choice = m_services.dialogs.saveFile(request);
    if (!choice || choice->path.empty())
        return;
    const std::string &path = choice->path;
    const DiagramFileFormat format = exportFormatFor(path, choice->filterIndex);

    RenderOptions sheet = m_services.canvas.printViewOptions();
    sheet.guidelines = false;
    // A print view set to the answer key would give two equal outputs, so the first becomes a
    // worksheet. An empty tree version is kept.
    if (sheet.sheet.version == SheetVersion::Key)
        sheet.sheet.version = SheetVersion::Worksheet;
    // Copied after the changes above, so the two outputs differ in nothing but the version.
    RenderOptions key = sheet;
    key.sheet.version = SheetVersion::Key;

    bool onePdf = false;
    if (format == DiagramFileFormat::Pdf) {
        MessageBoxRequest ask;
        ask.title = text("Export Worksheet and Key");
        ask.text = text("Put the worksheet and the key on two pages of one PDF file?");
        ask.icon = MessageIcon::Question;
        ask.buttons = MessageButtons::YesNoCancel;
        const MessageAnswer answer = m_services.dialogs.messageBox(ask);
        if (answer == MessageAnswer::Cancel)
            return;
        onePdf = answer == MessageAnswer::Yes;
    }

    // Created after the last question, so the dialogs do not show the wait pointer; it lasts until
    // the function returns.
    WaitPointer wait;
    m_services.status.statusHandler(StatusExp, text("Exporting to ") + path + " ...");
    const DiagramDocument &doc = m_services.canvas.document();
    const TwipsPerPixel tpp = m_services.canvas.twipsPerPixel();
    std::optional<OutputFailure> failure;
    if (onePdf) {
        // Both pages are made in memory before the file is replaced, so an exception while drawing
        // leaves an existing file as it was. It is reported with number 0, having no file error
        // number of its own.
        try {
            const QByteArray bytes = printViewPdfPages(doc, tpp, QFileInfo(QString::fromStdString(path)).completeBaseName(),
                                                       {sheet, key});
            if (const auto written = replaceFileAtomically(path, std::string_view(bytes.constData(), bytes.size())))
                failure = OutputFailure{written->number, written->description, kSource};
        } catch (const std::exception &problem) {
            failure = OutputFailure{0, problem.what(), kSource};
        }
    } else {
        // The worksheet goes first, under the chosen name. A failure there skips the key; a
        // failure on the key leaves the finished worksheet in place.
        for (const auto &[target, options] : {std::pair{path, sheet}, std::pair{keyPathFor(path), key}}) {
            DiagramFileRequest file;
            file.format = format;
            file.document = &doc;
            file.tpp = tpp;
            file.options = options;
            if (const auto wrote = writeDiagramFile(target, file, kSource)) {
                failure = wrote->failure;
                break;
            }
        }
    }
    if (failure) {
        reportOutputFailure(m_services.reporter, m_services.status, *failure, text("Error exporting diagram: "));
        return;
    }
    m_services.appState.lastFolder = folderOf(path);
    m_services.status.statusHandler(StatusOk, "");
}

}  // namespace zkr
