#pragma once

#include <QImage>
#include <QPoint>

#include <vector>

class QPainter;

namespace zkr {

// The picture a painter paints on when painting an opaque picture there only copies its pixels:
// a detached RGB32 picture at one pixel per pixel, with no clip, no transform, the plain
// composition and full opacity. nullptr for any other painter.
QImage *plainCopyTarget(QPainter &painter);
// Whether a picture copies onto such a target pixel for pixel (RGB32, one pixel per pixel).
bool copiesPlainly(const QImage &picture);
// Copies one picture onto the target at a point, cut to the target.
void copyPicture(QImage &target, const QImage &picture, QPoint at);

// Opaque pictures to be copied onto a target in the order added, later ones over earlier ones,
// as a painter painting them in turn would. The copies are made together, the target's rows
// shared out over the cores; each row takes the pictures in order, so the result does not
// depend on how many parts there are. Labels repeat a few pictures: each is held once.
class PictureCopies {
public:
    // A picture that copiesPlainly, with its top left corner at a point of the target.
    void add(const QImage &picture, QPoint at);
    bool empty() const { return m_placed.empty(); }
    // Makes the copies and forgets them.
    void copyOnto(QImage &target);

private:
    struct Placed {
        const uchar *bits;
        qsizetype bytesPerLine;
        QSize size;
        QPoint at;
    };
    std::vector<Placed> m_placed;
    std::vector<QImage> m_held;  // the pictures the placed ones copy, each once
};

// Makes `copy` hold the same pixels as `picture`, in the memory it has when the two are alike in
// size and format (a fresh picture of that size costs its pages).
void copyInto(QImage &copy, const QImage &picture);

}  // namespace zkr
