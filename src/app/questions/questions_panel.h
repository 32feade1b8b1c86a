#pragma once

#include "core/analysis/outcome_event.h"
#include "core/model/diagram_document.h"

#include <QDockWidget>

#include <functional>

class QCheckBox;
class QPlainTextEdit;

namespace zkr {

class EventChooser;

// The questions a tree answers, beside the canvas: an event A and, with "Given", a condition B,
// each built from captions or from the outcome table's rows. Shows the working a student
// writes (each path's product, their sum, the fraction and the decimal) and, with a condition,
// P(A and B), P(B) and P(A | B); the working can be copied as plain text. The events follow
// every change of the document while their outcomes exist and clear when another document is
// put in place.
class QuestionsPanel : public QDockWidget {
    Q_OBJECT
public:
    QuestionsPanel(const DiagramDocument &document, std::function<std::vector<int>()> selectedLeaves,
                   QWidget *parent = nullptr);

    // An edit, undo or redo changed the document. While the panel is hidden this only notes
    // it: the work waits until the panel is shown, so that typing costs nothing here.
    void documentChanged();
    // New or Open put another document in place.
    void documentReplaced();

    EventChooser &eventA() const { return *m_a; }
    EventChooser &eventB() const { return *m_b; }
    QCheckBox *givenBox() const { return m_given; }
    QString workingText() const;
    // The outcomes of A as last computed; empty while A is.
    const OutcomeEvent &outcomesOfA() const { return m_outcomesOfA; }

signals:
    // The outcomes of A as computed after every choice and every change of the document.
    void eventAChanged(const zkr::OutcomeEvent &outcomes);
    // The user chose A anew (captions, an expression or rows), with its outcomes.
    void eventAChosen(const zkr::OutcomeEvent &outcomes);

private:
    void update(bool chosen);

    const DiagramDocument &m_document;
    EventChooser *m_a;
    EventChooser *m_b;
    QCheckBox *m_given;
    QPlainTextEdit *m_working;
    OutcomeEvent m_outcomesOfA;
    bool m_stale = false;
};

}  // namespace zkr
