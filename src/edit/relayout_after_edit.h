#pragma once

#include "view/editor_event.h"

#include <QObject>
#include <QString>

namespace zkr {
class ControlArray;
}

namespace zkr::edit {

class EditContext;

// A label typed longer or shorter moves the labels around it only when the diagram is laid
// out again: once the user has left the editor for the canvas, the edit view is drawn anew, so
// that a probability the new caption would hide slides clear at once. While another editor
// holds the focus the layout waits for the next drawing, so that typing is never interrupted.
class RelayoutAfterEdit : public QObject {
    Q_OBJECT
public:
    explicit RelayoutAfterEdit(EditContext &context, QObject *parent = nullptr);

private:
    void watch(ControlArray &editors);
    void relayout();

    EditContext &m_context;
    QString m_textAtFocus;
    bool m_changed = false;  // a text changed since the labels were last laid out
    bool m_pending = false;
};

}  // namespace zkr::edit
