#include "output/offscreen_picture.h"

#include "output/output_text.h"

#include <QPainter>

#include <cmath>
#include <exception>
#include <new>

namespace zkr {

OffscreenPicture::OffscreenPicture(OutputCanvas &canvas, StatusLine &status, ProblemReporter &reporter)
    : m_canvas(canvas), m_status(status), m_reporter(reporter)
{
}

QSize OffscreenPicture::pixelSize() const
{
    const DiagramDocument &doc = m_canvas.document();
    const TwipsPerPixel tpp = m_canvas.twipsPerPixel();
    const double w = std::round(doc.width / tpp.x);
    const double h = std::round(doc.height / tpp.y);
    // Out-of-range sizes become 0, which no picture can have.
    const auto clamp = [](double v) { return (v >= 1 && v <= 1e9) ? static_cast<int>(v) : 0; };
    return {clamp(w), clamp(h)};
}

void OffscreenPicture::copyDiag()
{
    // Nothing shows the screen between the two redraws: the edit view's editors may stay.
    m_canvas.beginRedraws();
    bool drawn = false;
    try {
        m_canvas.diagDraw(RenderMode::PrintView);
        m_picTemp = QImage();
        const QSize size = pixelSize();
        if (!size.isEmpty()) {
            // A size the memory cannot hold gives a null image, not an exception.
            QImage picture(size, QImage::Format_RGB32);
            if (!picture.isNull()) {
                picture.fill(Qt::white);
                QPainter painter(&picture);
                painter.drawImage(0, 0, m_canvas.canvasImage());
                painter.end();
                m_picTemp = std::move(picture);
                drawn = true;
            }
        }
    } catch (const std::exception &) {
        m_picTemp = QImage();
    }
    if (!drawn)
        reportDrawFailure();

    // The canvas goes back to the edit view also after a failure: the user keeps editing there.
    try {
        m_canvas.diagDraw(RenderMode::EditView);
    } catch (const std::exception &) {
    }
    m_canvas.endRedraws();
}

void OffscreenPicture::reportDrawFailure()
{
    m_reporter.reportError(
        ProblemKind::Foreseen, 4,
        outputText(QT_TRANSLATE_NOOP("zkr::Output", "Cannot draw temporary image, possible memory shortage.")),
        "frmMain.copyDiag");
    m_status.statusHandler(StatusErr, outputText(QT_TRANSLATE_NOOP("zkr::Output", "Could not draw temporary image")));
}

}  // namespace zkr
