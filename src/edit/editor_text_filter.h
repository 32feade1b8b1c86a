#pragma once

#include <QString>
#include <QValidator>

class QLineEdit;
class QWidget;

namespace zkr::edit {

// Whether a text may be typed into a caption or probability editor: no "|" (the file format
// uses it as its separator), no control characters, and nothing that Windows-1252 cannot store
// (files hold every character as one Windows-1252 byte). Everything else is allowed.
bool isStorableEditorText(QStringView text);

// Refuses a keystroke or a paste that would bring such a character into the text box. Only
// what the edit inserts is checked: a text set by the program (from a file) stays editable
// whatever it holds.
class EditorTextFilter : public QValidator {
    Q_OBJECT
public:
    explicit EditorTextFilter(QLineEdit *box);

    State validate(QString &input, int &pos) const override;

private:
    QString m_accepted;  // the box's text before the edit being validated
};

// Gives the text box of an editor control the filter, once.
void installEditorTextFilter(QWidget *editor);

}  // namespace zkr::edit
