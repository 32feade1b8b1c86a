#pragma once

// Typed calls on the edit view's editor controls: the caption editor (Ovalin) and the
// probability editor (Edgeline). A control of another class (a stand-in) is reached through
// its published properties, the one way Qt offers for a class the program does not know.

#include <QFont>
#include <QString>

class QWidget;

namespace zkr {

QString labelEditorText(const QWidget *editor);
QFont labelEditorFont(const QWidget *editor);
// Where the caret stands, in characters from the start.
int labelEditorCaret(const QWidget *editor);
void setLabelEditorCaret(QWidget *editor, int position);
// The caption editor's "»" menu button; a probability editor has none.
void showLabelMenuButton(QWidget *editor, bool shown);

}  // namespace zkr
