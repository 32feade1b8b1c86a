#pragma once

#include "services/host_services.h"

#include <QStatusBar>

class QLabel;

namespace zkr {

// The main window's status line: panel 1 shows the short text of the current phase code
// ("OK", "DRW", ...), panel 2 the message. Build it into the window with
// `window->setStatusBar(new MainStatusBar(window))`. It is written to while hidden too, so it
// shows the latest status when shown again.
class MainStatusBar : public QStatusBar, public StatusLine {
    Q_OBJECT
public:
    explicit MainStatusBar(QWidget *parent = nullptr);

    void statusHandler(std::int32_t code, const std::string &message) override;
    std::string codeText() const override;

    QString codePanelText() const;
    QString messagePanelText() const;

    // The panel-1 text of a phase code, or an empty text for a code that is none of them.
    static QString textOfCode(std::int32_t code);

private:
    QLabel *codePanel_;
    QLabel *messagePanel_;
};

}  // namespace zkr
