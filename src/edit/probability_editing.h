#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

class QWidget;

namespace zkr::edit {

class EditContext;

// The probability editors (probText): typing stores the text at once; "/" turns a decimal into
// a fraction and "." a fraction into a decimal, redrawing at once and handing the focus (and on
// the way to a decimal the caret) to the editor the new form shows; leaving an editor that
// shows a value records an undo point.
class ProbabilityEditing : public QObject {
    Q_OBJECT
public:
    ProbabilityEditing(EditContext &context, QObject *parent = nullptr);

    void handle(int index, const QByteArray &event);

    // The shown editor of node n in the role "M", "T" or "B"; nullptr when there is none.
    QWidget *findProbEditor(int n, const QString &role);

private:
    void changed(QWidget *editor);
    void lostFocus(QWidget *editor);

    EditContext &m_context;
};

}  // namespace zkr::edit
