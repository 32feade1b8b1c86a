#pragma once

#include "core/analysis/event_expression.h"
#include "core/analysis/outcome_event.h"
#include "core/model/diagram_document.h"

#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace zkr {

// One event of the questions panel, built from captions or from the outcome table's selected
// rows. A caption is chosen in a list (at one level or at any level) and put in with
// "Choose" or joined to what is there with "and", "or", "and not"; "not" turns the whole
// into its complement; the expression can also be typed. "Use Selected Rows" takes the rows selected in the outcome table instead, and keeps
// them across edits while those outcomes exist.
class EventChooser : public QWidget {
    Q_OBJECT
public:
    using SelectedLeaves = std::function<std::vector<int>()>;
    EventChooser(const QString &objectPrefix, SelectedLeaves selectedLeaves, QWidget *parent = nullptr);

    // The document changed: the caption list is made again, rows that are no longer outcomes
    // are dropped.
    void documentChanged(const DiagramDocument &document);
    void clear();

    // The outcomes chosen, or nothing while the event is empty or cannot be read (error()).
    std::optional<OutcomeEvent> event(const DiagramDocument &document) const;
    bool isEmpty() const;
    // Why the typed expression cannot be used; empty when it can.
    QString error(const DiagramDocument &document) const;
    // The event's name in the working: its expression, or "selected rows".
    QString name() const;

    // A caption choice put in as the buttons do; `join` is "", "and", "or" or "and not".
    void chooseCaption(const QString &caption, int level, const QString &join = {});

    QLineEdit *expressionEdit() const { return m_expression; }
    QComboBox *captionList() const { return m_caption; }
    QComboBox *levelList() const { return m_level; }

signals:
    void changed();

private:
    void join(const QString &keyword);
    // "not": the expression turned into its complement.
    void negate();
    void useSelectedRows();

    SelectedLeaves m_selectedLeaves;
    QLineEdit *m_expression;
    QComboBox *m_caption;
    QComboBox *m_level;
    // While the event is made of rows: their leaves, in tree order.
    std::optional<std::vector<int>> m_rows;
    bool m_settingText = false;
};

}  // namespace zkr
