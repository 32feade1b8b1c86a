#pragma once

#include <QObject>
#include <QPointer>

class QAbstractScrollArea;
class QScrollBar;

namespace zkr {

// The scroll bars of a scroll area, driven with a line step, a page step, a maximum and a
// visibility flag per bar. A bar with maximum m and page step p scrolls its value over 0..m
// with a page of p, so the whole length it stands for is m + p. Every change of a value,
// whether by keys, clicks, the thumb (live) or the wheel, is reported once through changed().
class cScrollBars : public QObject {
    Q_OBJECT
public:
    // The area's own bars; wheel turns over its viewport move the vertical bar.
    explicit cScrollBars(QAbstractScrollArea *area, QObject *parent = nullptr);

    int lineStep(Qt::Orientation bar) const;
    void setLineStep(Qt::Orientation bar, int step);
    int pageStep(Qt::Orientation bar) const;
    void setPageStep(Qt::Orientation bar, int step);
    int maximum(Qt::Orientation bar) const;
    void setMaximum(Qt::Orientation bar, int maximum);
    bool isVisible(Qt::Orientation bar) const;
    void setVisible(Qt::Orientation bar, bool visible);
    int value(Qt::Orientation bar) const;
    void setValue(Qt::Orientation bar, int value);

    // Lines per wheel notch, from the system; 3 when it gives none.
    int wheelLines() const;
    void setWheelLines(int lines);

    // A wheel turn of delta units (120 per notch, positive away from the user, which scrolls
    // up): the vertical bar moves by notches x wheel lines x line step. Turns of less than a
    // notch are added up until they make one, so fine-grained wheels and touchpads still
    // scroll; a lone turn of less than a notch scrolls nothing.
    void wheel(int delta);

signals:
    void changed(Qt::Orientation bar, int value);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QScrollBar *bar(Qt::Orientation orientation) const;

    QPointer<QAbstractScrollArea> m_area;
    bool m_visible[2] = {true, true};
    int m_wheelLines = 3;
    int m_wheelRest = 0;
};

}  // namespace zkr
