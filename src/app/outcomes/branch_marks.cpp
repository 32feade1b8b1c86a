#include "app/outcomes/branch_marks.h"

#include "app/outcomes/outcome_tracker.h"
#include "view/control_array.h"
#include "view/diagram_canvas.h"

#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

namespace zkr {

namespace {
const QColor kMarkColour(215, 0, 0);
}

BranchMarks::BranchMarks(OutcomeTracker &tracker, DiagramCanvas &canvas, QObject *parent)
    : QObject(parent), m_tracker(tracker), m_canvas(canvas)
{
    connect(&m_tracker, &OutcomeTracker::changed, this, &BranchMarks::update);
    // The tooltip is asked of the live editor over a label; editors are reused from label to
    // label, so it is looked up by the label the editor stands for at that moment.
    ControlArray &editors = m_canvas.probText();
    connect(&editors, &ControlArray::editorCreated, this,
            [this](QWidget *editor) { editor->installEventFilter(this); });
    for (int index : editors.liveIndexes()) {
        if (QWidget *editor = editors.element(index))
            editor->installEventFilter(this);
    }
    m_canvas.setDecorations([this](QPainter &painter) { paint(painter); });
}

void BranchMarks::update()
{
    QHash<QString, QString> marked;
    const DiagramDocument &document = m_tracker.document();
    for (const BranchGroupProblem &group : m_tracker.problems()) {
        QStringList lines;
        for (const std::string &message : problemMessages(document, group))
            lines << QString::fromStdString(message);
        const QString text = lines.join(QLatin1Char('\n'));
        for (int branch : group.branches) {
            if (branch < 1 || branch > document.nodeCount())
                continue;
            const QString number = QString::number(branch);
            if (document.node(branch).kind == ProbabilityKind::Fraction) {
                marked.insert(number + QLatin1Char('T'), text);
                marked.insert(number + QLatin1Char('B'), text);
            } else {
                marked.insert(number + QLatin1Char('M'), text);
            }
        }
    }
    if (marked == m_marked)
        return;
    m_marked = std::move(marked);
    m_canvas.repaintDecorations();
}

void BranchMarks::paint(QPainter &painter) const
{
    if (m_marked.isEmpty())
        return;
    painter.save();
    painter.setPen(QPen(kMarkColour, 2));
    painter.setBrush(Qt::NoBrush);
    const ControlArray &editors = m_canvas.probText();
    for (int index = 1; index <= editors.upperBound(); ++index) {
        const LabelSlot &slot = editors.slot(index);
        if (slot.visible && m_marked.contains(slot.tag))
            painter.drawRect(QRectF(slot.rect).adjusted(-1, -1, 1, 1));
    }
    painter.restore();
}

bool BranchMarks::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::ToolTip)
        return false;
    auto *editor = qobject_cast<QWidget *>(watched);
    const ControlArray &editors = m_canvas.probText();
    const int index = editor ? editors.indexOf(editor) : 0;
    const QString text = index > 0 ? m_marked.value(editors.slot(index).tag) : QString();
    if (text.isEmpty())
        return false;
    QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(), text, editor);
    return true;
}

}  // namespace zkr
