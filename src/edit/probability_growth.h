#pragma once

#include "view/editor_event.h"

#include <QObject>

namespace zkr::edit {

class EditContext;

// A probability editor grows with its text while the user types, as the next redraw will draw
// it (LabelMeasure::probabilityEditorWidth), and stays centred where it stands.
class ProbabilityGrowth : public QObject {
    Q_OBJECT
public:
    explicit ProbabilityGrowth(EditContext &context, QObject *parent = nullptr);

private:
    void handle(int index, EditorEvent event);

    EditContext &m_context;
};

}  // namespace zkr::edit
