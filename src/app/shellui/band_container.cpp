/*
 * Stacks keyed bands in a vertical layout and tells the window when their total height changes.
 * Adding a band, showing or hiding one, and layout requests all end in reportIfChanged(), which
 * compares bandsHeight() with the height last reported. The size hints use the same sum, so the
 * window is told about the very height it will then read.
 */
#include "app/shellui/band_container.h"

#include <QEvent>
#include <QVBoxLayout>

namespace zkr {

BandContainer::BandContainer(QWidget *parent) : QWidget(parent), m_rows(new QVBoxLayout(this))
{
    setObjectName(QStringLiteral("cReBar"));
    m_rows->setContentsMargins(0, 0, 0, 0);
    m_rows->setSpacing(0);
    // The window places the container; the layout only stacks the bands inside it.
    m_rows->setSizeConstraint(QLayout::SetNoConstraint);
}

void BandContainer::addBand(const QString &key, QWidget *band)
{
    // A null band or a key already in use is ignored. The layout makes the container the parent of
    // an added band, so the list keeps plain pointers.
    if (!band || this->band(key))
        return;
    m_bands.append({key, band});
    m_rows->addWidget(band);
    reportIfChanged();
}

QWidget *BandContainer::band(const QString &key) const
{
    for (const Band &b : m_bands) {
        if (b.key == key)
            return b.widget;
    }
    return nullptr;
}

QStringList BandContainer::bandKeys() const
{
    QStringList keys;
    for (const Band &b : m_bands)
        keys << b.key;
    return keys;
}

void BandContainer::setBandVisible(const QString &key, bool visible)
{
    if (QWidget *b = band(key)) {
        b->setVisible(visible);
        m_rows->invalidate();
        reportIfChanged();
    }
}

bool BandContainer::isBandVisible(const QString &key) const
{
    const QWidget *b = band(key);
    // isHidden() asks about the band itself; isVisible() would also be false while the window is
    // not shown.
    return b && !b->isHidden();
}

int BandContainer::bandsHeight() const
{
    int height = 0;
    for (const Band &b : m_bands) {
        if (!b.widget->isHidden())
            height += b.widget->sizeHint().height();
    }
    return height;
}

QSize BandContainer::sizeHint() const
{
    return {QWidget::sizeHint().width(), bandsHeight()};
}

QSize BandContainer::minimumSizeHint() const
{
    return {0, bandsHeight()};
}

bool BandContainer::event(QEvent *event)
{
    const bool handled = QWidget::event(event);
    // A band's size hint changed, or a band was shown or hidden behind our back.
    if (event->type() == QEvent::LayoutRequest)
        reportIfChanged();
    return handled;
}

void BandContainer::reportIfChanged()
{
    const int height = bandsHeight();
    if (height == m_reportedHeight)
        return;
    // Stored before the signal, so a slot that causes another layout request does not set off the
    // same report again.
    m_reportedHeight = height;
    emit bandsChanged();
}

}  // namespace zkr
