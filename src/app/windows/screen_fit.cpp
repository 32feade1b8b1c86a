#include "app/windows/screen_fit.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>

namespace zkr {

namespace {

// What a window manager's frame and title bar take, in logical pixels; a generous guess, as
// the frame is known only once the window is shown.
constexpr int kFrameWidth = 16;
constexpr int kFrameHeight = 40;

}  // namespace

QSize sizeWithin(QSize wanted, QSize available)
{
    const QSize room = available - QSize(kFrameWidth, kFrameHeight);
    return {std::max(1, std::min(wanted.width(), room.width())), std::max(1, std::min(wanted.height(), room.height()))};
}

QSize sizeWithinScreen(QSize wanted, const QScreen *screen)
{
    return screen ? sizeWithin(wanted, screen->availableGeometry().size()) : wanted;
}

namespace {

const QScreen *screenOf(const QWidget &window)
{
    return window.screen() ? window.screen() : QGuiApplication::primaryScreen();
}

// A scroll area that fills the window, holding the content.
QScrollArea *fillWithScrollArea(QWidget &window, QWidget *content, bool resizable)
{
    auto *area = new QScrollArea(&window);
    area->setObjectName(QStringLiteral("screenFitArea"));
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(resizable);
    // The focus stays with the content's controls; Tab to one scrolls it into view.
    area->setFocusPolicy(Qt::NoFocus);
    area->setWidget(content);
    auto *layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(area);
    return area;
}

// The window's size for content of the wanted size on its screen, with room for the scroll
// bars that a smaller size brings.
QSize scrolledSize(const QWidget &window, QSize wanted, const QScrollArea *area)
{
    const QScreen *screen = screenOf(window);
    QSize size = sizeWithinScreen(wanted, screen);
    // A bar in one direction takes room from the other, which may then need its bar too.
    const int bar = area->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, area);
    if (size.width() < wanted.width())
        size.setHeight(sizeWithinScreen(QSize(size.width(), wanted.height() + bar), screen).height());
    if (size.height() < wanted.height())
        size.setWidth(sizeWithinScreen(QSize(wanted.width() + bar, size.height()), screen).width());
    return size;
}

}  // namespace

void scrollWhereTheScreenIsSmall(QWidget &window, QWidget *content)
{
    const QScrollArea *area = fillWithScrollArea(window, content, false);
    window.setFixedSize(scrolledSize(window, content->size(), area));
}

void scrollLayoutWhereTheScreenIsSmall(QWidget &window)
{
    QLayout *layout = window.layout();
    const QSize wanted = window.sizeHint();
    if (!layout || sizeWithinScreen(wanted, screenOf(window)) == wanted)
        return;
    auto *content = new QWidget;
    content->setLayout(layout);  // taken from the window, with the widgets it lays out
    const QScrollArea *area = fillWithScrollArea(window, content, true);
    window.resize(scrolledSize(window, wanted, area));
}

}  // namespace zkr
