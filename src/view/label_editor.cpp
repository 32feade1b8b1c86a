/*
 * Reads and sets the text, font and caret of a live editor without the caller knowing its class.
 * These calls go through one dispatcher, which tries the two known classes and otherwise hands the
 * plain widget to a fallback working by property name. A null editor reads as empty or default
 * values and ignores being set.
 */
#include "view/label_editor.h"

#include "edgeline.h"
#include "ovalin.h"
#include "view/control_properties.h"

#include <QWidget>

namespace zkr {

namespace {

// Calls `typed` on the control as the class it is, or `other` for a class of neither kind.
template <typename Typed, typename Other>
auto onControl(const QWidget *editor, Typed typed, Other other)
{
    // The const is cast away so that one helper serves the readers and the setter alike. The typed
    // callable is instantiated for both classes, so both need the methods it uses, and every
    // branch must return the same type.
    auto *widget = const_cast<QWidget *>(editor);
    if (auto *caption = qobject_cast<Ovalin *>(widget))
        return typed(*caption);
    if (auto *probability = qobject_cast<Edgeline *>(widget))
        return typed(*probability);
    // A null editor fails both casts and arrives here too, so each fallback tests its pointer.
    return other(widget);
}

}  // namespace

QString labelEditorText(const QWidget *editor)
{
    return onControl(editor, [](auto &control) { return control.text(); },
                     [](QWidget *w) { return w ? controlProperty(w, "Text").toString() : QString(); });
}

QFont labelEditorFont(const QWidget *editor)
{
    return onControl(editor, [](auto &control) { return control.textFont(); },
                     [](QWidget *w) { return w ? controlProperty(w, "Font").value<QFont>() : QFont(); });
}

int labelEditorCaret(const QWidget *editor)
{
    return onControl(editor, [](auto &control) { return control.selStart(); },
                     [](QWidget *w) { return w ? controlProperty(w, "SelStart").toInt() : 0; });
}

void setLabelEditorCaret(QWidget *editor, int position)
{
    onControl(editor, [position](auto &control) { control.setSelStart(position); },
              [position](QWidget *w) {
                  if (w)
                      setControlProperty(w, "SelStart", position);
              });
}

void showLabelMenuButton(QWidget *editor, bool shown)
{
    if (auto *caption = qobject_cast<Ovalin *>(editor)) {
        if (shown)
            caption->MenuShow();
        else
            caption->MenuHide();
    } else if (editor && !qobject_cast<Edgeline *>(editor)) {
        // Neither known class, so the method is called by its name; a null editor or an Edgeline
        // is left as it is.
        invokeControlMethod(editor, shown ? "MenuShow" : "MenuHide");
    }
}

}  // namespace zkr
