#pragma once

#include <QLabel>

namespace zkr {

class OutcomeTracker;

// A permanent panel at the right of the status line that says how many groups of branches do
// not add up, after every change; empty when all do. Its tooltip lists what is wrong.
class BranchCheckPanel : public QLabel {
    Q_OBJECT
public:
    BranchCheckPanel(OutcomeTracker &tracker, QWidget *parent = nullptr);

protected:
    // The tooltip names branches by their captions, so it is written when it is asked for.
    bool event(QEvent *event) override;

private:
    void update();

    OutcomeTracker &m_tracker;
};

}  // namespace zkr
