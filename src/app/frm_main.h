#pragma once

#include "model/app_state.h"
#include "model/diagram_document.h"

#include <QMainWindow>

#include <string>

class QScrollArea;

namespace zkr {

// The main window: the composition root that owns the current document, the widgets and the
// services, and wires the parts of the program together.
class FrmMain : public QMainWindow {
    Q_OBJECT
public:
    FrmMain(AppState &state, DiagramDocument &document, QWidget *parent = nullptr);
    ~FrmMain() override;

    // The loading steps of the main window, each guarded so that a failing one is skipped.
    void load();

    // Brings the window to the front, restoring it first when it was minimised.
    void bringToFront();

    AppState &state() { return m_state; }
    DiagramDocument &document() { return m_document; }

private:
    void prepareWorkingFolder();

    AppState &m_state;
    DiagramDocument &m_document;
    QScrollArea *m_picHandler = nullptr;
};

}  // namespace zkr
