#pragma once

#include "services/host_services.h"
#include "output/output_canvas.h"

#include <QImage>
#include <QSize>

namespace zkr {

// The hidden picture `picTemp` that every output starts from: the diagram in print view at the
// document's size. Each command fills it with copyDiag and clears it when it is done.
class OffscreenPicture {
public:
    OffscreenPicture(OutputCanvas &canvas, StatusLine &status, ProblemReporter &reporter);

    // Draws the print view, copies the document's area of the canvas into picTemp on white,
    // and returns the canvas to the edit view. A picture that cannot be made is reported and
    // leaves picTemp empty.
    void copyDiag();

    const QImage &picTemp() const { return m_picTemp; }
    bool isEmpty() const { return m_picTemp.isNull(); }
    void clear() { m_picTemp = QImage(); }

    // The document's size in whole display pixels.
    QSize pixelSize() const;

private:
    void reportDrawFailure();

    OutputCanvas &m_canvas;
    StatusLine &m_status;
    ProblemReporter &m_reporter;
    QImage m_picTemp;
};

// Clears picTemp when a command leaves, by any way.
class PictureScope {
public:
    explicit PictureScope(OffscreenPicture &picture) : m_picture(picture) {}
    ~PictureScope() { m_picture.clear(); }
    PictureScope(const PictureScope &) = delete;
    PictureScope &operator=(const PictureScope &) = delete;

private:
    OffscreenPicture &m_picture;
};

}  // namespace zkr
