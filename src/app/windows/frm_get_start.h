#pragma once

#include "services/host_services.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QLabel;
class QPushButton;

namespace zkr {

// The Getting Started window: a one-page illustrated introduction, shown at launch until the
// user unchecks "Display 'Getting Started' every time I run this program".
class FrmGetStart : public QDialog {
    Q_OBJECT
public:
    // openHelp runs when the user follows the link to the help file.
    FrmGetStart(SettingsStore &settings, MenuItemStates &menu, std::function<void()> openHelp,
                QWidget *parent = nullptr);

private:
    void check1Changed(bool checked);

    SettingsStore &m_settings;
    MenuItemStates &m_menu;
    std::function<void()> m_openHelp;
    QCheckBox *m_check1 = nullptr;
};

// Shows the Getting Started window modal on owner and returns when "Close" is chosen.
void showGetStart(QWidget *owner, SettingsStore &settings, MenuItemStates &menu,
                  const std::function<void()> &openHelp);

}  // namespace zkr
