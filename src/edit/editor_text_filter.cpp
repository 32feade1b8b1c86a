#include "edit/editor_text_filter.h"

#include "core/format/windows1252.h"

#include <QLineEdit>
#include <QWidget>

namespace zkr::edit {

bool isStorableEditorText(QStringView text)
{
    return isStorableLabelText(text.toUtf8().toStdString());
}

EditorTextFilter::EditorTextFilter(QLineEdit *box) : QValidator(box), m_accepted(box->text())
{
    // The box's text as it is now, not as the signal carries it: a handler of the same signal
    // may have set another text meanwhile (a redraw reusing the box).
    connect(box, &QLineEdit::textChanged, this, [this, box] { m_accepted = box->text(); });
}

QValidator::State EditorTextFilter::validate(QString &input, int &) const
{
    // What an edit inserts lies between the part it kept at the start and the part it kept at
    // the end.
    const qsizetype before = m_accepted.size(), after = input.size();
    qsizetype head = 0;
    while (head < before && head < after && m_accepted[head] == input[head])
        ++head;
    qsizetype tail = 0;
    while (tail < before - head && tail < after - head
           && m_accepted[before - 1 - tail] == input[after - 1 - tail])
        ++tail;
    const QStringView inserted = QStringView(input).mid(head, after - head - tail);
    return isStorableEditorText(inserted) ? Acceptable : Invalid;
}

void installEditorTextFilter(QWidget *editor)
{
    if (!editor)
        return;
    auto *box = qobject_cast<QLineEdit *>(editor);
    if (!box)
        box = editor->findChild<QLineEdit *>();
    if (!box || qobject_cast<const EditorTextFilter *>(box->validator()))
        return;
    box->setValidator(new EditorTextFilter(box));
}

}  // namespace zkr::edit
