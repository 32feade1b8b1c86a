#pragma once

#include "view/label_slot.h"

#include <QHash>
#include <QImage>
#include <QPointer>
#include <QString>

class QPainter;
class QWidget;

namespace zkr {

class ControlArray;

// Paints label slots in the look of their array's editor control: a hidden control of the
// array, given a slot's settings, paints itself once per look, and every label with that look
// is a copy of the picture. The label is therefore what a live editor at its place shows,
// pixel for pixel, without a control per label. The pictures are kept up to a size.
class LabelStamps {
public:
    explicit LabelStamps(const ControlArray &array);
    ~LabelStamps();
    LabelStamps(const LabelStamps &) = delete;
    LabelStamps &operator=(const LabelStamps &) = delete;

    // The slot at its rectangle.
    void paint(QPainter &painter, const LabelSlot &slot);
    // The picture of a slot's look.
    const QImage &picture(const LabelSlot &slot);

private:
    QString keyOf(const LabelSlot &slot) const;

    const ControlArray &m_array;
    QPointer<QWidget> m_stamp;
    QHash<QString, QImage> m_pictures;
    qsizetype m_bytes = 0;
};

}  // namespace zkr
