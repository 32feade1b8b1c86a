// Draws Ovalin (widths 1 and 3, button shown) and Edgeline in each border style, one row per
// style, and saves the picture enlarged as a PNG.
#include "edgeline.h"
#include "ovalin.h"

#include <QApplication>
#include <QGridLayout>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QWidget>
#include <cstdio>

namespace {
// Indexed by style number, so the position in the array must match the number in the label. The
// loop in main reads entries 0 to 6.
const char *const ovalinStyles[] = {"0 transparent", "1 solid", "2 dash", "3 dot",
                                    "4 dash-dot", "5 dash-dot-dot", "6 inside solid"};
// The numbering differs from Ovalin's: 1 is dash here but solid there, so a style number cannot be
// carried from one control to the other.
const char *const edgelineStyles[] = {"0 solid", "1 dash", "2 dot", "3 dash-dot",
                                      "4 dash-dot-dot", "5 invisible", "6 inside solid"};

// Keeps a control at the size it arranged itself to, whatever the layout wants.
QWidget *fixed(QWidget *control)
{
    // Captures the size at the moment of the call, so it has to come after the setters and
    // MenuShow, which can still change it.
    control->setFixedSize(control->size());
    return control;
}
}  // namespace

int main(int argc, char **argv)
{
    // The platform plugin is picked when QApplication is constructed, so this must come first. A
    // value already set by the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString output = argc > 1 ? QString::fromLocal8Bit(argv[1]) : "controls_gallery.png";

    QWidget page;
    page.setAutoFillBackground(true);
    QPalette pal = page.palette();
    pal.setColor(QPalette::Window, Qt::white);
    page.setPalette(pal);
    auto *grid = new QGridLayout(&page);
    grid->setHorizontalSpacing(14);
    grid->addWidget(new QLabel("Ovalin style"), 0, 0);
    grid->addWidget(new QLabel("width 1, button"), 0, 1);
    grid->addWidget(new QLabel("width 3, red"), 0, 2);
    grid->addWidget(new QLabel("Edgeline style"), 0, 3);
    grid->addWidget(new QLabel("black"), 0, 4);
    grid->addWidget(new QLabel("silver"), 0, 5);

    for (int style = 0; style <= 6; ++style) {
        const int row = style + 1;
        grid->addWidget(new QLabel(ovalinStyles[style]), row, 0);

        auto *thin = new Ovalin(&page);
        thin->setBorderStyle(style);
        thin->setText("Caption");
        // Showing the button widens the control, so it precedes fixed().
        thin->MenuShow();
        grid->addWidget(fixed(thin), row, 1);

        auto *wide = new Ovalin(&page);
        wide->setBorderStyle(style);
        wide->setBorderWidth(3);
        wide->setBorderColor(0x0000FF);
        wide->setText("Caption");
        // The border width is taken up when the parts are next arranged, and this call does that.
        // Without it the control would keep the size it had for width 1.
        wide->MenuShow();
        grid->addWidget(fixed(wide), row, 2);

        grid->addWidget(new QLabel(edgelineStyles[style]), row, 3);
        for (int column : {4, 5}) {
            auto *edge = new Edgeline(&page);
            // At 15 twips per pixel this is 57 by 17 pixels.
            edge->resizeTwips(855, 255);
            edge->setBorderStyle(style);
            edge->setBorderColor(column == 4 ? 0x000000 : 0xC0C0C0);
            edge->setText("0.25");
            grid->addWidget(fixed(edge), row, column);
        }
    }
    // Gives the page the size its layout asks for before it is shown and grabbed.
    page.adjustSize();
    page.show();
    QApplication::processEvents();

    const QImage picture = page.grab().toImage();
    // The fast transformation repeats pixels instead of blending them, so dashes and dots stay
    // sharp at three times the size.
    const QImage enlarged = picture.scaled(picture.size() * 3, Qt::IgnoreAspectRatio,
                                           Qt::FastTransformation);
    if (!enlarged.save(output, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(output));
        return 1;
    }
    std::printf("%s\n", qPrintable(output));
    return 0;
}
