/*
 * Runs an export from the save dialog through the choices dialog to the written file. The path
 * settles the format, the format settles which choices apply, and both are remembered before the
 * writing starts. A request then gathers the document, the options and, for a picture at nominal
 * size, the canvas's own image. Success and failure differ in what reaches the status line and in
 * whether the last folder moves.
 */
#include "output/image_export.h"

#include "output/output_text.h"
#include "core/writers/diagram_file_output.h"
#include "output/export_format.h"
#include "output/output_report.h"
#include "view/wait_pointer.h"

namespace zkr {

namespace {
const char *const kSource = "frmMain.exportDiag";
const char *const kErrorPrefix = QT_TRANSLATE_NOOP("zkr::Output", "Error exporting diagram: ");

// The slash is kept, so "/tmp/a.png" gives "/tmp/"; a name without a slash gives an empty folder.
std::string folderOf(const std::string &path)
{
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}
}  // namespace

ImageExport::ImageExport(OffscreenPicture &picture, OutputCanvas &canvas, StatusLine &status,
                         ProblemReporter &reporter, CommonDialogs &dialogs, AppState &appState,
                         SettingsStore &settings, ExportChoicesDialog &choices)
    : m_picture(picture), m_canvas(canvas), m_status(status), m_reporter(reporter), m_dialogs(dialogs),
      m_appState(appState), m_settings(settings), m_choices(choices)
{
}

FileDialogRequest ImageExport::dialogRequest(const std::string &lastFolder, DiagramFileFormat offered)
{
    FileDialogRequest request;
    request.title = outputText(QT_TRANSLATE_NOOP("zkr::Output", "Export Tree Diagram"));
    request.filter = outputText(QT_TRANSLATE_NOOP("zkr::Output",
                                                  "JPEG Files (*.jpg)|*.jpg|Bitmap Files (*.bmp)|*.bmp|"
                                                  "PNG Files (*.png)|*.png|SVG Files (*.svg)|*.svg|"
                                                  "PDF Files (*.pdf)|*.pdf|LaTeX TikZ Files (*.tex)|*.tex"));
    request.filterIndex = exportFilterIndexOf(offered);
    request.initialFolder = lastFolder;
    request.defaultExtension = exportExtensionOf(offered);
    request.fileMustExist = false;
    request.confirmOverwrite = true;
    return request;
}

void ImageExport::exportDiag()
{
    const auto choice = m_dialogs.saveFile(dialogRequest(m_appState.lastFolder, readLastExportFormat(m_settings)));
    if (!choice || choice->path.empty())
        return;
    const std::string &path = choice->path;
    // A known ending typed by the user wins over the chosen filter, so "tree.svg" under the PNG
    // filter is written as SVG.
    const DiagramFileFormat format = exportFormatFor(path, choice->filterIndex);
    ExportChoices current = readExportChoices(m_settings);
    // The settings hold no version, so the dialog starts from the one the canvas draws now.
    current.sheet = m_canvas.printViewOptions().sheet;
    const std::optional<ExportChoices> choices = m_choices.askExportChoices(format, current);
    if (!choices)
        return;
    // Both dialogs have been accepted by this point; cancelling either one leaves the settings as
    // they were.
    writeExportChoices(m_settings, *choices);
    writeLastExportFormat(m_settings, format);
    if (choices->sheet != current.sheet && m_versionChosen)
        m_versionChosen(choices->sheet);

    WaitPointer wait;
    PictureScope scope(m_picture);
    m_status.statusHandler(StatusExp, outputText(QT_TRANSLATE_NOOP("zkr::Output", "Exporting to %1 ..."), path));

    DiagramFileRequest request;
    request.format = format;
    request.document = &m_canvas.document();
    request.tpp = m_canvas.twipsPerPixel();
    request.options = m_canvas.printViewOptions();
    // Compared before the next line overwrites the canvas's version. The options were read after
    // the version callback, so a window that has already followed the choice counts as drawing it.
    const bool canvasDrawsIt = request.options.sheet == choices->sheet;
    request.options.sheet = choices->sheet;
    request.crop = choices->crop;
    // The stored choice may be on from an earlier TikZ export, so it is passed on only for that
    // format.
    request.tikzPictureOnly = format == DiagramFileFormat::Tex && choices->tikzPictureOnly;
    if (hasResolution(format)) {
        // Pictures at the nominal size are the print view as the canvas draws it; larger ones
        // are drawn afresh by the same renderer. Vector files need no picture.
        request.scale = choices->scale;
        if (choices->scale == 1 && canvasDrawsIt) {
            m_picture.copyDiag();
            // The request only borrows this image, which must stay alive and unchanged until the
            // file is written.
            request.picture = &m_picture.picTemp();
        }
    }

    // The old file is replaced only once the new one is whole on the disk: a failed export
    // keeps the picture that was there.
    const auto failure = writeDiagramFile(path, request, kSource);
    if (!failure) {
        finish(path);
        return;
    }
    if (format == DiagramFileFormat::Jpeg && failure->stage != DiagramFileStage::Writing) {
        // The library's failures go to the status line only, and stay there: nothing was
        // written, so the command must not end with "OK".
        m_status.statusHandler(StatusErr, failure->failure.description);
        // A failure while making the picture leaves the last folder alone; the other JPEG failures
        // handled here still move it to the chosen one.
        if (failure->stage != DiagramFileStage::Picture)
            m_appState.lastFolder = folderOf(path);
        return;
    }
    reportOutputFailure(m_reporter, m_status, failure->failure, outputText(kErrorPrefix));
}

void ImageExport::finish(const std::string &path)
{
    m_appState.lastFolder = folderOf(path);
    m_status.statusHandler(StatusOk, "");
}

}  // namespace zkr
