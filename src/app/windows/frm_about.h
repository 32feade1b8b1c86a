#pragma once

#include "app/windows/about_mode.h"
#include "app/windows/diagram_picture.h"
#include "services/app_state.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QTimer;

namespace zkr {

// The about window: at start-up a splash screen that counts down five seconds and refuses to be
// closed before, from Help > About an about box that the user closes. Made anew for every
// showing; the countdown starts from 0 each time.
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

    // Refused in splash mode until the countdown has run out.
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;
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

// The splash at start-up: shown modal on owner, returns when it has closed itself.
int showSplash(QWidget *owner, const AppState &state);
// Help > About: shown modal on owner until the user closes it.
int showAbout(QWidget *owner, const AppState &state);

}  // namespace zkr
