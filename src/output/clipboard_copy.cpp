/*
 * Fills the shared off-screen picture, then offers the diagram on the system clipboard in several
 * formats at once. The picture has to be drawn first, because the image and the PNG are taken from
 * it, while the SVG is drawn from the document. The user's old clipboard content stays until the
 * new data is ready, and success is shown only after reading the clipboard back.
 */
#include "output/clipboard_copy.h"

#include "output/output_text.h"
#include "output/output_report.h"
#include "view/wait_pointer.h"
#include "core/render/render_failure.h"
#include "core/writers/vector_picture.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QImageWriter>
#include <QMimeData>

#include <memory>

namespace zkr {

namespace {
const char *const kSource = "frmMain.copyToClipboard";

// Encodes in memory. An empty result means that the encoding failed, and the caller then offers
// the other formats without PNG.
QByteArray pngBytes(const QImage &image)
{
    QByteArray bytes;
    // The buffer writes into bytes, so bytes is declared first and outlives it.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    return writer.write(image) ? bytes : QByteArray();
}
}  // namespace

ClipboardCopy::ClipboardCopy(OffscreenPicture &picture, OutputCanvas &canvas, StatusLine &status,
                             ProblemReporter &reporter)
    : m_picture(picture), m_canvas(canvas), m_status(status), m_reporter(reporter)
{
}

void ClipboardCopy::copyToClipboard()
{
    WaitPointer wait;
    // Empties the picture on every return below. The clipboard data is not affected, since QImage
    // shares its pixels by reference count and the copy in the mime data keeps them alive.
    PictureScope scope(m_picture);
    m_status.statusHandler(StatusCpy, outputText(QT_TRANSLATE_NOOP("zkr::Output", "Copying...")));
    m_picture.copyDiag();
    // copyDiag has reported the failure; an empty picture would only wipe what the user had
    // on the clipboard and end with "OK".
    if (m_picture.isEmpty())
        return;

    QClipboard *clipboard = QGuiApplication::clipboard();
    if (!clipboard) {
        reportOutputFailure(m_reporter, m_status,
                            {kClipboardFailureNumber,
                             outputText(QT_TRANSLATE_NOOP("zkr::Output", "The clipboard cannot be opened.")), kSource},
                            outputText(QT_TRANSLATE_NOOP("zkr::Output", "Error exporting diagram: ")));
        return;
    }
    auto mime = std::make_unique<QMimeData>();
    mime->setImageData(m_picture.picTemp());
    const QByteArray png = pngBytes(m_picture.picTemp());
    if (!png.isEmpty())
        mime->setData("image/png", png);
    try {
        mime->setData("image/svg+xml", printViewSvg(m_canvas.document(), m_canvas.twipsPerPixel(),
                                                    QStringLiteral("Tree Diagram"), m_canvas.printViewOptions()));
    } catch (const RenderFailure &) {
        // The print view on the canvas stopped at the same step and was reported; the
        // pictures hold what it drew.
    }
    clipboard->clear();
    // The clipboard takes ownership of the object, hence release; until here the unique_ptr frees
    // it if something throws.
    clipboard->setMimeData(mime.release());

    // setMimeData returns no result, so the clipboard is read back. Only the image is required: a
    // PNG or SVG that was left out does not count as a failure.
    const QMimeData *placed = clipboard->mimeData();
    if (!placed || !placed->hasImage()) {
        reportOutputFailure(
            m_reporter, m_status,
            {kClipboardFailureNumber,
             outputText(QT_TRANSLATE_NOOP("zkr::Output", "The picture could not be placed on the clipboard.")),
             kSource},
            outputText(QT_TRANSLATE_NOOP("zkr::Output", "Error exporting diagram: ")));
        return;
    }
    m_status.statusHandler(StatusOk, "");
}

}  // namespace zkr
