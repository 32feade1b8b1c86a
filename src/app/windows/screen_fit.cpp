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

void scrollWhereTheScreenIsSmall(QWidget &window, QWidget *content)
{
    auto *area = new QScrollArea(&window);
    area->setObjectName(QStringLiteral("screenFitArea"));
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(false);
    // The focus stays with the content's controls; Tab to one scrolls it into view.
    area->setFocusPolicy(Qt::NoFocus);
    area->setWidget(content);
    auto *layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(area);

    const QScreen *screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    const QSize wanted = content->size();
    QSize size = sizeWithinScreen(wanted, screen);
    // A bar in one direction takes room from the other, which may then need its bar too.
    const int bar = area->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, area);
    if (size.width() < wanted.width())
        size.setHeight(sizeWithinScreen(QSize(size.width(), wanted.height() + bar), screen).height());
    if (size.height() < wanted.height())
        size.setWidth(sizeWithinScreen(QSize(wanted.width() + bar, size.height()), screen).width());
    window.setFixedSize(size);
}

}  // namespace zkr
