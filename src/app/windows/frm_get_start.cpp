/*
 * Lays out a fixed page with a picture, a check box, a text with a link set into it and a Close
 * button, then runs it as a modal dialog. Places are given in twips and converted by one
 * TwipsScale, and texts that come out too wide are set smaller. Toggling the check box writes the
 * setting and updates the menu item at once; the link calls the function handed in by the opener.
 * The settings store and the menu are held by reference, so both must outlive the window.
 */
#include "app/windows/frm_get_start.h"

#include "app/windows/getting_started_page.h"
#include "app/windows/readable_colour.h"
#include "app/windows/screen_fit.h"
#include "app/windows/twips_scale.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

namespace zkr {

namespace {

QFont tahoma()
{
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSizeF(8.25);
    return font;
}

// The places are made for Tahoma; a wider stand-in face would cut the texts off, so it is set
// a little smaller until every line fits.
void shrinkToFit(QWidget *widget, const QStringList &lines, int room)
{
    QFont font = widget->font();
    // Captures the font by reference, so each call measures the size that the loop below has just
    // set.
    const auto widest = [&] {
        const QFontMetrics metrics(font);
        int w = 0;
        for (const QString &line : lines)
            w = qMax(w, metrics.horizontalAdvance(line));
        return w;
    };
    // From 8.25 points this takes at most nine steps of a quarter point; at 6 points it stops,
    // whether the lines fit or not.
    while (widest() > room && font.pointSizeF() > 6.0)
        font.setPointSizeF(font.pointSizeF() - 0.25);
    widget->setFont(font);
}

}  // namespace

// The window flags ask for a title but no close button, so the user leaves by the Close button or
// by Escape, which QDialog turns into reject().
FrmGetStart::FrmGetStart(SettingsStore &settings, MenuItemStates &menu, std::function<void()> openHelp,
                         QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_settings(settings), m_menu(menu), m_openHelp(std::move(openHelp))
{
    setObjectName(QStringLiteral("frmGetStart"));
    setWindowTitle(QCoreApplication::translate("zkr::FrmGetStart", "Getting Started"));
    setModal(true);
    const TwipsScale twips = TwipsScale::ofPrimaryScreen();
    // The page keeps its size; the window is as large as the screen lets it be and scrolls.
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("gettingStartedPage"));
    page->setFixedSize(twips.size(10350, 6810));

    auto *picture1 = new QLabel(page);
    picture1->setObjectName(QStringLiteral("Picture1"));
    picture1->setGeometry(twips.rect(0, 0, 10335, 6240));
    picture1->setAutoFillBackground(true);
    QPalette white = picture1->palette();
    white.setColor(QPalette::Window, Qt::white);
    picture1->setPalette(white);
    picture1->setScaledContents(true);
    picture1->setPixmap(QPixmap::fromImage(gettingStartedPage(devicePixelRatioF())));

    auto *line1 = new QFrame(page);
    line1->setObjectName(QStringLiteral("Line1"));
    line1->setFrameShape(QFrame::HLine);
    line1->setFrameShadow(QFrame::Plain);
    line1->setLineWidth(1);
    // The height is given as one pixel and not in twips, so the line stays equally thin at every
    // scale.
    line1->setGeometry(twips.x(0), twips.y(6240), twips.x(10380), 1);

    m_check1 = new QCheckBox(
        QCoreApplication::translate("zkr::FrmGetStart", "Display 'Getting Started' every time I run this program"),
        page);
    m_check1->setObjectName(QStringLiteral("Check1"));
    m_check1->setGeometry(twips.rect(120, 6360, 4575, 315));
    m_check1->setFont(tahoma());
    // The room for the text is the widget's width less the check mark, the gap after it and two
    // pixels to spare.
    shrinkToFit(m_check1, {m_check1->text()},
                m_check1->width() - style()->pixelMetric(QStyle::PM_IndicatorWidth)
                    - style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing) - 2);

    const QString firstLine =
        QCoreApplication::translate("zkr::FrmGetStart", "The information on this page is also available in the");
    const QString linkText = QCoreApplication::translate("zkr::FrmGetStart", "Zelkora helpfile");
    auto *label1 = new QLabel(page);
    label1->setObjectName(QStringLiteral("Label1"));
    label1->setGeometry(twips.rect(5160, 6360, 3675, 435));
    label1->setFont(tahoma());
    shrinkToFit(label1, {firstLine}, label1->width());
    label1->setTextFormat(Qt::PlainText);
    label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The link sits in the gap that spaces leave in the second line, followed by the full stop.
    // The gap is as wide as the link in the face actually used (52 spaces of Tahoma).
    const QFontMetrics label1Metrics(label1->font());
    // At least 1, because the next line divides by it.
    const int spaceWidth = qMax(1, label1Metrics.horizontalAdvance(QLatin1Char(' ')));
    // Rounds up, so that the gap is never narrower than the link: a link of 154 pixels with spaces
    // of 3 gives (154 + 2) / 3 = 52 spaces, which is 156 pixels.
    const int spaces = (QFontMetrics(label1->font()).horizontalAdvance(linkText) + spaceWidth - 1) / spaceWidth;
    label1->setText(firstLine + QLatin1Char('\n') + QString(spaces, QLatin1Char(' ')) + QLatin1Char('.'));

    auto *label2 = new QLabel(page);
    label2->setObjectName(QStringLiteral("Label2"));
    label2->setGeometry(twips.rect(5160, 6550, 2295, 195));
    // Replaces the position just set and keeps the size: one line spacing below the top of label1
    // is its second line, wherever the shrunken font has put it. Being created later, label2 lies
    // above label1 and receives the clicks.
    label2->move(label1->x(), label1->y() + label1Metrics.lineSpacing());
    label2->setFont(label1->font());
    label2->setTextFormat(Qt::RichText);
    // Blue, made lighter where the desktop's window colour is too dark to read blue on.
    const QColor linkColour = readableColour(QColor(0, 0, 0xff), palette().color(QPalette::Window));
    // The target "help" is only a placeholder: QLabel does not open links by itself unless told
    // to, but emits linkActivated.
    label2->setText(QStringLiteral("<a href=\"help\" style=\"color:%1; text-decoration:underline\">%2</a>")
                        .arg(linkColour.name(), linkText));
    label2->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // With an empty m_openHelp the link does nothing.
    connect(label2, &QLabel::linkActivated, this, [this] {
        if (m_openHelp)
            m_openHelp();
    });

    auto *command1 = new QPushButton(QCoreApplication::translate("zkr::FrmGetStart", "Close"), page);
    command1->setObjectName(QStringLiteral("Command1"));
    command1->setGeometry(twips.rect(8940, 6360, 1335, 375));
    command1->setDefault(true);
    connect(command1, &QPushButton::clicked, this, &QDialog::accept);

    scrollWhereTheScreenIsSmall(*this, page);

    // Set before the signal is connected, so that loading the setting does not write it straight
    // back. A value other than "1" leaves the box unchecked.
    m_check1->setChecked(m_settings.readSetting("showGetStart", "1") == "1");
    connect(m_check1, &QCheckBox::toggled, this, &FrmGetStart::check1Changed);
}

void FrmGetStart::check1Changed(bool checked)
{
    // The menu follows even when the setting cannot be written.
    m_settings.writeSetting("showGetStart", checked ? "1" : "0");
    m_menu.menubarItemStateSet("mnuViewGetStart", checked);
}

void showGetStart(QWidget *owner, SettingsStore &settings, MenuItemStates &menu,
                  const std::function<void()> &openHelp)
{
    // The result of exec() is not needed, since each toggle of the check box has already been
    // stored by then.
    FrmGetStart window(settings, menu, openHelp, owner);
    window.exec();
}

}  // namespace zkr
