#pragma once

#include <QObject>

namespace zkr {

class DiagramCanvas;
class OutcomePanel;

// Keeps the outcome table and the picture pointing at the same outcome: choosing a row gives
// that leaf's caption editor the focus, and a caption editor taking the focus selects its row.
class CaptionRowLink : public QObject {
    Q_OBJECT
public:
    CaptionRowLink(OutcomePanel &panel, DiagramCanvas &canvas, QObject *parent = nullptr);

private:
    OutcomePanel &m_panel;
    DiagramCanvas &m_canvas;
};

}  // namespace zkr
