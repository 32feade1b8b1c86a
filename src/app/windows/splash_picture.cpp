/*
 * Paints the whole picture in 550 x 300 logical coordinates, back to front: the gradient, the
 * emblem, the name, version and slogan, the small program window, then the line and the licence
 * text. The two helpers save and restore the painter, so splashPicture sets pen and font only for
 * its own drawing. Every text outside the small window goes through drawFittedText with the same
 * clipped list, which gathers the texts that did not fit. The diagram comes from the caller's
 * function and is handed only a rectangle inside the small window.
 */
#include "app/windows/splash_picture.h"

#include "app/windows/fitted_text.h"

#include <QCoreApplication>
#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace zkr {

namespace {

const QColor kLeafGreen(0x2e, 0x6b, 0x3f);
const QColor kBark(0x5b, 0x43, 0x2c);

// A small stylised tree, the program's emblem.
void paintEmblem(QPainter &p, const QPointF &base, double size)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(kBark);
    // The trunk stands on base and rises from it: with base (44, 104) and size 78 it is about 9
    // wide and reaches from y 104 up to about 69.
    p.drawRect(QRectF(base.x() - size * 0.06, base.y() - size * 0.45, size * 0.12, size * 0.45));
    // Centres of the crown's ellipses as fractions of size, measured from base with negative y
    // upwards. The middle one ends at 0.44 above base, just below the trunk's top at 0.45, so no
    // gap shows between them.
    const QPointF crowns[] = {{0, -0.62}, {-0.22, -0.52}, {0.22, -0.52}, {-0.12, -0.78}, {0.13, -0.76}};
    p.setBrush(kLeafGreen);
    for (const QPointF &c : crowns)
        p.drawEllipse(base + c * size, size * 0.2, size * 0.18);
    p.restore();
}

void paintProgramWindow(QPainter &p, const QRectF &frame, const DiagramPicturePainter &diagram)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 40));
    // The shadow is painted first, so the window covers all of it but a strip at the right and
    // bottom.
    p.drawRoundedRect(frame.translated(4, 4), 5, 5);

    QPainterPath window;
    window.addRoundedRect(frame, 5, 5);
    p.setBrush(Qt::white);
    p.setPen(QPen(QColor(0x8a, 0x9a, 0x8c), 1));
    p.drawPath(window);

    const QRectF titleBar(frame.left(), frame.top(), frame.width(), 20);
    p.save();
    // The clip gives the square title bar the window's rounded top corners. The inner save and
    // restore end it before the title and diagram are drawn.
    p.setClipPath(window);
    p.fillRect(titleBar, kLeafGreen);
    p.restore();
    QFont titleFont(QStringLiteral("Tahoma"));
    titleFont.setPixelSize(11);
    p.setFont(titleFont);
    p.setPen(Qt::white);
    p.drawText(titleBar.adjusted(8, 0, -8, 0), Qt::AlignVCenter | Qt::AlignLeft,
               QStringLiteral("Two draws without replacement.zkr"));

    // For the frame used below, 222 x 214 at (312, 22), this leaves 194 x 172 at (326, 52),
    // starting 10 pixels under the title bar. Without a diagram function the area stays white.
    const QRectF area = frame.adjusted(14, 30, -14, -12);
    if (diagram)
        diagram(p, area);
    p.restore();
}

}  // namespace

QImage splashPicture(const QString &version, const DiagramPicturePainter &diagram, qreal devicePixelRatio,
                     QStringList *clipped)
{
    QImage image(QSize(kSplashWidth, kSplashHeight) * devicePixelRatio, QImage::Format_RGB32);
    // Set before the painter is opened, so that all coordinates below are logical: at a ratio of 2
    // the image has 1100 x 600 device pixels but is still painted as 550 x 300.
    image.setDevicePixelRatio(devicePixelRatio);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    QLinearGradient sky(0, 0, 0, kSplashHeight);
    sky.setColorAt(0, QColor(0xe8, 0xf2, 0xe4));
    sky.setColorAt(1, QColor(0xfc, 0xfd, 0xfa));
    // A new QImage holds undefined pixels, so this fill has to cover all of it.
    p.fillRect(QRectF(0, 0, kSplashWidth, kSplashHeight), sky);

    paintEmblem(p, QPointF(44, 104), 78);

    QFont nameFont(QStringLiteral("DejaVu Serif"));
    nameFont.setPixelSize(44);
    nameFont.setBold(true);
    p.setPen(kLeafGreen);
    drawFittedText(p, QRectF(86, 22, 220, 56), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Zelkora"), nameFont,
                   clipped);

    QFont versionFont(QStringLiteral("Verdana"));
    versionFont.setPixelSize(13);
    p.setPen(kBark);
    // Keeps the first two parts of the version: "2.4.1" gives "2.4", and "3" stays "3".
    const QString major = version.section(QLatin1Char('.'), 0, 1);
    drawFittedText(p, QRectF(90, 76, 210, 18), Qt::AlignLeft | Qt::AlignVCenter,
                   QCoreApplication::translate("zkr::SplashPicture", "Version %1").arg(major), versionFont, clipped);

    QFont sloganFont(QStringLiteral("Verdana"));
    sloganFont.setPixelSize(13);
    sloganFont.setItalic(true);
    p.setPen(QColor(0x33, 0x33, 0x33));
    drawFittedText(p, QRectF(20, 102, 280, 20), Qt::AlignLeft | Qt::AlignVCenter,
                   QCoreApplication::translate("zkr::SplashPicture", "Probability trees, branch by branch."), sloganFont,
                   clipped);

    paintProgramWindow(p, QRectF(312, 22, 222, 214), diagram);

    // Below the about box's OK button (pixels 232 to 255) and its version line (256 to 271),
    // which stand over the picture, and above the licence line.
    p.setPen(QPen(kLeafGreen, 2));
    p.drawLine(QPointF(0, 275), QPointF(kSplashWidth, 275));

    QFont licenceFont(QStringLiteral("Verdana"));
    licenceFont.setPixelSize(11);
    p.setPen(QColor(0x33, 0x33, 0x33));
    drawFittedText(p, QRectF(20, 280, 510, 16), Qt::AlignLeft | Qt::AlignVCenter,
                   QCoreApplication::translate("zkr::SplashPicture",
                                               "Free software under the GNU General Public License, version 3 or later."),
                   licenceFont, clipped);
    return image;
}

}  // namespace zkr
