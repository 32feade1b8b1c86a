#include "output/image_export.h"

#include "output/output_text.h"
#include "core/writers/bmp_encoder.h"
#include "output/export_format.h"
#include "core/writers/file_output.h"
#include "core/writers/jpeg_encoder.h"
#include "output/wait_pointer.h"

namespace zkr {

namespace {
const char *const kSource = "frmMain.exportDiag";
const char *const kErrorPrefix = QT_TRANSLATE_NOOP("zkr::Output", "Error exporting diagram: ");

std::string folderOf(const std::string &path)
{
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}
}  // namespace

ImageExport::ImageExport(OffscreenPicture &picture, StatusLine &status, ProblemReporter &reporter,
                         CommonDialogs &dialogs, AppState &appState)
    : m_picture(picture), m_status(status), m_reporter(reporter), m_dialogs(dialogs), m_appState(appState)
{
}

FileDialogRequest ImageExport::dialogRequest(const std::string &lastFolder)
{
    FileDialogRequest request;
    request.title = outputText(QT_TRANSLATE_NOOP("zkr::Output", "Export Tree Diagram"));
    request.filter =
        outputText(QT_TRANSLATE_NOOP("zkr::Output", "JPEG Files (*.jpg)|*.jpg|Bitmap Files (*.bmp)|*.bmp"));
    request.filterIndex = 1;
    request.initialFolder = lastFolder;
    request.defaultExtension = "jpg";
    request.fileMustExist = false;
    request.confirmOverwrite = true;
    return request;
}

void ImageExport::exportDiag()
{
    const auto choice = m_dialogs.saveFile(dialogRequest(m_appState.lastFolder));
    if (!choice || choice->path.empty())
        return;
    const std::string &path = choice->path;

    WaitPointer wait;
    PictureScope scope(m_picture);
    m_status.statusHandler(StatusExp, outputText(QT_TRANSLATE_NOOP("zkr::Output", "Exporting to %1 ..."), path));
    m_picture.copyDiag();

    if (const auto failure = removeExistingFile(path, kSource)) {
        reportOutputFailure(m_reporter, m_status, *failure, outputText(kErrorPrefix));
        return;
    }

    QByteArray bytes;
    if (exportFormatFor(path, choice->filterIndex) == ExportFormat::Bmp) {
        auto encoded = encodeBmp(m_picture.picTemp(), kSource);
        if (const auto *failure = std::get_if<OutputFailure>(&encoded)) {
            reportOutputFailure(m_reporter, m_status, *failure, outputText(kErrorPrefix));
            return;
        }
        bytes = std::get<QByteArray>(std::move(encoded));
    } else {
        JpegEncoding jpeg = encodeJpeg(m_picture.picTemp());
        if (jpeg.stage != JpegStage::Encoded) {
            // The library's failures go to the status line only, and stay there: nothing was
            // written, so the command must not end with "OK".
            m_status.statusHandler(StatusErr, jpeg.failureText);
            if (jpeg.stage != JpegStage::NoDib)
                m_appState.lastFolder = folderOf(path);
            return;
        }
        bytes = std::move(jpeg.bytes);
    }

    if (const auto failure = writeWholeFile(path, bytes, kSource)) {
        reportOutputFailure(m_reporter, m_status, *failure, outputText(kErrorPrefix));
        return;
    }
    finish(path);
}

void ImageExport::finish(const std::string &path)
{
    m_appState.lastFolder = folderOf(path);
    m_status.statusHandler(StatusOk, "");
}

}  // namespace zkr
