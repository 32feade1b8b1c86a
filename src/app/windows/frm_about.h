#pragma once

#include "app/windows/about_mode.h"
#include "app/windows/diagram_picture.h"
#include "services/app_state.h"

#include <QDialog>

#include <functional>

class QLabel;
class QPushButton;
class QTimer;

namespace zkr {

// The about window: at start-up a splash screen that counts down five seconds and closes itself,
// or at once on a click, a key or a close request; from Help > About an about box that the user
// closes. Made anew for every showing; the countdown starts from 0 each time.
class FrmAbout : public QDialog {
    Q_OBJECT
public:
    FrmAbout(const AppState &state, AboutMode mode, QWidget *parent = nullptr,
             const DiagramPicturePainter &diagram = exampleDiagramPainter());

    AboutMode mode() const { return m_mode; }
    // Timer ticks so far in splash mode.
    int countdown() const { return m_countdown; }
    // The splash timer; tests shorten its interval.
    QTimer *splashTimer() const { return m_splashTimer; }

    // One tick of the splash countdown; the fifth closes the window.
    void splashTimerTick();

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    AboutMode m_mode;
    int m_countdown = 0;
    QLabel *m_image1 = nullptr;
    QLabel *m_lblVersion = nullptr;
    QLabel *m_lblCountdown = nullptr;
    QPushButton *m_cmdOK = nullptr;
    QTimer *m_splashTimer = nullptr;
};

// The splash at start-up: shown modal on owner without waiting for it, so that the start-up
// goes on behind it; it deletes itself once closed.
FrmAbout *openSplash(QWidget *owner, const AppState &state);
// Runs next from the event loop once splash has closed; soon when it is closed already (or
// null). context ends the wait when it goes first.
void whenSplashClosed(FrmAbout *splash, QObject *context, std::function<void()> next);
// Help > About: shown modal on owner until the user closes it.
int showAbout(QWidget *owner, const AppState &state);

}  // namespace zkr
