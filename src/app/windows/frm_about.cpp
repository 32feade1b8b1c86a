/*
 * Builds one dialog that serves as a timed splash or as an about box, depending on the mode given
 * to the constructor. In splash mode, showing the window starts a timer whose ticks rewrite the
 * countdown label and at last call done(); a click on the picture or a key ends it sooner.
 * accept(), reject() and done() all emit finished(), and the timer's stop, the splash's deletion
 * and the continuation in whenSplashClosed() hang on that signal.
 */
#include "app/windows/frm_about.h"

#include "app/windows/splash_picture.h"
#include "app/windows/twips_scale.h"
#include "app/windows/version_line.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

namespace zkr {

namespace {

// The label shows this number less the ticks so far: 5 at first, 4 after one tick, and 0 at the
// fifth, which also closes the window.
constexpr int kCountdownTicks = 5;

QFont fontOf(const char *face, double points, bool italic = false)
{
    QFont font(QString::fromLatin1(face));
    font.setPointSizeF(points);
    font.setItalic(italic);
    return font;
}

// Lock keys such as Caps Lock are not in the list, so they count as ordinary keys and skip the
// splash.
bool isModifierOnly(int key)
{
    switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Meta:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
        return true;
    default:
        return false;
    }
}

QString countdownText(int ticks)
{
    return QCoreApplication::translate("zkr::FrmAbout", "Window will close in %1 seconds...")
        .arg(kCountdownTicks - ticks);
}

}  // namespace

FrmAbout::FrmAbout(const AppState &state, AboutMode mode, QWidget *parent,
                   const DiagramPicturePainter &diagram)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_mode(mode)
{
    setObjectName(QStringLiteral("frmAbout"));
    setModal(true);
    // Closing must not delete the dialog: showAbout() keeps it on the stack, and openSplash()
    // arranges the deletion of its own.
    setAttribute(Qt::WA_DeleteOnClose, false);
    const TwipsScale twips = TwipsScale::ofPrimaryScreen();
    // At 15 twips to the pixel this is 550 by 300 pixels.
    setFixedSize(twips.size(8250, 4500));

    m_image1 = new QLabel(this);
    m_image1->setObjectName(QStringLiteral("Image1"));
    m_image1->setGeometry(twips.rect(0, 0, 8250, 4500));
    m_image1->setScaledContents(true);
    m_image1->setPixmap(QPixmap::fromImage(splashPicture(QStringLiteral(ZKR_VERSION), diagram, devicePixelRatioF())));
    // A QLabel has no clicked signal, so its mouse events are passed through eventFilter().
    m_image1->installEventFilter(this);

    m_lblVersion = new QLabel(this);
    m_lblVersion->setObjectName(QStringLiteral("lblVersion"));
    m_lblVersion->setGeometry(twips.rect(2220, 3840, 5985, 225));
    m_lblVersion->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_lblVersion->setFont(fontOf("Verdana", 8.25, true));
    m_lblVersion->setAttribute(Qt::WA_TransparentForMouseEvents);

    m_lblCountdown = new QLabel(this);
    m_lblCountdown->setObjectName(QStringLiteral("lblCountdown"));
    m_lblCountdown->setGeometry(twips.rect(120, 2040, 4335, 1275));
    m_lblCountdown->setAlignment(Qt::AlignCenter);
    m_lblCountdown->setFrameShape(QFrame::Box);
    m_lblCountdown->setLineWidth(1);
    m_lblCountdown->setFont(fontOf("Tahoma", 9.75));
    m_lblCountdown->setWordWrap(true);
    m_lblCountdown->setAttribute(Qt::WA_TransparentForMouseEvents);  // a click anywhere hits the picture
    m_lblCountdown->hide();

    m_cmdOK = new QPushButton(QCoreApplication::translate("zkr::FrmAbout", "OK"), this);
    m_cmdOK->setObjectName(QStringLiteral("cmdOK"));
    m_cmdOK->setGeometry(twips.rect(120, 3480, 1065, 345));
    m_cmdOK->setFont(fontOf("Tahoma", 8.25));
    m_cmdOK->setDefault(true);
    m_cmdOK->hide();
    connect(m_cmdOK, &QPushButton::clicked, this, &QDialog::accept);

    m_splashTimer = new QTimer(this);
    m_splashTimer->setObjectName(QStringLiteral("splashTimer"));
    m_splashTimer->setInterval(1000);
    connect(m_splashTimer, &QTimer::timeout, this, &FrmAbout::splashTimerTick);
    // However it closed, a closed splash counts no more.
    connect(this, &QDialog::finished, m_splashTimer, &QTimer::stop);

    setWindowTitle(QCoreApplication::translate("zkr::FrmAbout", "About Zelkora"));
    m_lblVersion->setText(versionLine(QStringLiteral(ZKR_VERSION), state));
    if (m_mode == AboutMode::Splash) {
        m_lblCountdown->setText(countdownText(0));
        m_lblCountdown->show();
    } else {
        m_cmdOK->show();
        m_cmdOK->setFocus();
    }

    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        QRect frame(QPoint(0, 0), size());
        frame.moveCenter(screen->geometry().center());
        move(frame.topLeft());
    }
}

// A window can be shown more than once; the conditions keep a later show from restarting a running
// timer or a count that has ended.
void FrmAbout::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The five seconds count from the moment the splash is on screen.
    if (m_mode == AboutMode::Splash && !m_splashTimer->isActive() && m_countdown < kCountdownTicks)
        m_splashTimer->start();
}

void FrmAbout::splashTimerTick()
{
    // The method is public and can be called without the timer; in about mode, while hidden or
    // after the fifth tick such a call changes nothing.
    if (m_mode != AboutMode::Splash || !isVisible() || m_countdown >= kCountdownTicks)
        return;
    ++m_countdown;
    m_lblCountdown->setText(countdownText(m_countdown));
    if (m_countdown >= kCountdownTicks) {
        m_splashTimer->stop();
        done(QDialog::Accepted);
    }
}

void FrmAbout::keyPressEvent(QKeyEvent *event)
{
    // Any key skips the splash; a modifier alone does not, so that Alt+F4 reaches the window
    // manager as a close request.
    if (m_mode == AboutMode::Splash && !isModifierOnly(event->key())) {
        // A key ends with Rejected, while a click or the full count ends with Accepted.
        reject();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool FrmAbout::eventFilter(QObject *watched, QEvent *event)
{
    // Holds for each mouse button and in both modes, so a click on the picture closes the about
    // box too.
    if (watched == m_image1 && event->type() == QEvent::MouseButtonRelease) {
        accept();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

FrmAbout *openSplash(QWidget *owner, const AppState &state)
{
    auto *splash = new FrmAbout(state, AboutMode::Splash, owner);
    // deleteLater() and not delete, because finished() is emitted from inside the dialog's own
    // handlers. The pointer returned below is therefore valid only until the event loop runs after
    // closing.
    QObject::connect(splash, &QDialog::finished, splash, &QObject::deleteLater);
    splash->open();
    return splash;
}

// The splash must be null or still alive, as its visibility is read here. One that is already
// hidden will not emit finished() again, so a zero timer takes the place of the signal. The queued
// call is posted to context and so outlasts the splash's own deletion.
void whenSplashClosed(FrmAbout *splash, QObject *context, std::function<void()> next)
{
    // Queued, so that what follows (modal windows among it) runs from the event loop and not
    // inside the key or click that closed the splash.
    if (splash && splash->isVisible())
        QObject::connect(splash, &QDialog::finished, context, [next = std::move(next)](int) { next(); },
                         Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
    else
        QTimer::singleShot(0, context, std::move(next));
}

int showAbout(QWidget *owner, const AppState &state)
{
    FrmAbout about(state, AboutMode::About, owner);
    return about.exec();
}

}  // namespace zkr
