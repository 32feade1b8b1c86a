// Runs the windows of this library the way the start-up routine does: a main window titled
// "Zelkora", the splash, then once it has closed the Getting Started window when "showGetStart"
// is "1", and F1 for the help; ZKR_SPLASH_TICK_MS sets the length of a splash tick. The
// end-to-end test drives it in a real X display; each close request the splash gets is logged
// once it has been dealt with, so the test knows that its Alt+F4 arrived, and so is how many
// ticks the splash had counted when it closed.
#include "app/registry_settings.h"
#include "app/windows/frm_about.h"
#include "app/windows/frm_get_start.h"
#include "app/windows/help_file.h"
#include "app/windows/help_window.h"
#include "fake_menu_item_states.h"

#include <QApplication>
#include <QMainWindow>
#include <QPointer>
#include <QShortcut>
#include <QTimer>

#include <cstdio>

namespace {

class SplashCloseLog : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Close && watched->objectName() == QLatin1String("frmAbout")) {
            // Read once the close has run its course: the splash either stayed or went.
            QTimer::singleShot(0, this, [splash = QPointer<QWidget>(static_cast<QWidget *>(watched))] {
                std::printf("splash close request: %s\n", splash && splash->isVisible() ? "stayed" : "closed");
                std::fflush(stdout);
            });
        }
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    SplashCloseLog closeLog;
    app.installEventFilter(&closeLog);
    zkr::AppState state;
    state.programFolder = QApplication::applicationDirPath().toStdString();
    state.showNodeIds = true;
    zkr::RegistrySettings settings;
    zkr::test::FakeMenuItemStates menu;
    menu.addItem("mnuViewGetStart", settings.readSetting("showGetStart", "1") == "1");

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Zelkora"));
    window.resize(800, 600);
    const QString helpFile = zkr::helpFilePath(state.programFolder);
    auto *f1 = new QShortcut(QKeySequence(Qt::Key_F1), &window);
    QObject::connect(f1, &QShortcut::activated, &window, [&] { zkr::openHelp(&window, helpFile); });
    window.show();

    QTimer::singleShot(0, &window, [&] {
        zkr::FrmAbout *splash = zkr::openSplash(&window, state);
        // A slower countdown, so that a test can tell a splash the user closed from one that
        // closed itself however busy the machine is.
        if (const int tick = qEnvironmentVariableIntValue("ZKR_SPLASH_TICK_MS"); tick > 0)
            splash->splashTimer()->setInterval(tick);
        QObject::connect(splash, &QDialog::finished, splash, [splash] {
            std::printf("splash closed after %d of 5 ticks\n", splash->countdown());
            std::fflush(stdout);
        });
        zkr::whenSplashClosed(splash, &window, [&] {
            if (settings.readSetting("showGetStart", "1") == "1")
                zkr::showGetStart(&window, settings, menu, [&] { zkr::openHelp(&window, helpFile); });
            std::printf("getting started done, menu %s\n", menu.items["mnuViewGetStart"].checked ? "checked" : "unchecked");
            std::fflush(stdout);
        });
    });
    return app.exec();
}
