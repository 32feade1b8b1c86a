/*
 * Connects the count settings to the canvas, the outcome table and the export, and runs the box in
 * which a count is typed over the drawing. The options call show, which stores the choice in
 * m_shown; cases then derives from it the number that table and export multiply by. A click or F2
 * leads to editCount, and Enter, Tab or loss of focus to commitCount, which writes through the
 * document writer. At most one box is live, described by m_editor and m_editedNode together.
 */
#include "app/counts/count_parts.h"

#include "app/counts/count_tips.h"
#include "app/outcomes/outcome_table_model.h"
#include "core/analysis/natural_frequencies.h"
#include "output/outcome_export.h"
#include "view/diagram_canvas.h"
#include "view/control_array.h"
#include "view/label_speech.h"
#include "view/pic_canvas.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QShortcut>

#include <algorithm>

namespace zkr {

namespace {

// The node a label's Tag names: "12S" -> 12.
int nodeOfTag(const QString &tag)
{
    // Text without a leading number gives 0, which is also the root's index, so countOrder skips
    // that result.
    return tag.left(tag.size() - 1).toInt();
}

}  // namespace

CountParts::CountParts(CountPartsServices services, QObject *parent)
    : QObject(parent), m_services(std::move(services))
{
    m_options = std::make_unique<CountsOptions>(CountsOptionsServices{
        m_services.settings, m_services.menu, m_services.writer.document(), m_services.askN, m_services.dialogs,
        [this](CountsShown shown) { show(shown); }, m_services.redraw, m_services.status});
    m_tips = new CountTips(m_services.canvas, this);
    if (QWidget *pic = m_services.canvas.picCanvas()) {
        pic->installEventFilter(this);
        // The keyboard's way to a count: F2 on a label opens its node's count.
        auto *open = new QShortcut(QKeySequence(Qt::Key_F2), pic, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
        connect(open, &QShortcut::activated, this, [this] { editCount(focusedNode()); });
    }
    // A frequency tree's root count follows every edit; a replaced document ends any typing.
    m_listening = m_services.writer.listen([this](const DocumentChange &change) {
        // Any change beyond texts may leave m_editedNode naming another node, so the box closes
        // unwritten.
        if (change.scope != ChangeScope::Texts)
            closeEditor();
        if (m_shown.frequencyTree)
            updateTable();
    });
    if (m_services.outcomeExport) {
        // One entry per row and a last one for the total: with 1000 cases, a probability of 0.25
        // gives 250. Without a number of cases the column is empty.
        m_services.outcomeExport->setCountColumn([this](const OutcomeTable &table) {
            std::vector<std::string> column;
            if (const auto n = cases()) {
                for (const Outcome &row : table.rows)
                    column.push_back(countText(row.probability * *n));
                column.push_back(countText(table.total * *n));
            }
            return column;
        });
    }
    // Restoring comes last, when the tips, the listener and the export column are already in
    // place.
    m_options->restore();
}

CountParts::~CountParts()
{
    // The listener captures this object, so it must be removed before the object goes; the writer
    // has to live longer.
    m_services.writer.stopListening(m_listening);
}

std::optional<ExactValue> CountParts::cases() const
{
    if (m_shown.frequencyTree)
        return frequencyCounts(m_services.writer.document())[0];
    // 0 means no N is chosen. The number goes through decimal text because mpz_class has no
    // constructor for long long.
    if (m_shown.outOf > 0)
        return ExactValue(mpq_class(mpz_class(std::to_string(m_shown.outOf))));
    return std::nullopt;
}

void CountParts::show(CountsShown shown)
{
    // Stored first, because updateTable reads it through cases.
    m_shown = shown;
    if (!shown.frequencyTree)
        closeEditor();
    m_services.canvas.setCounts(shown.outOf, shown.frequencyTree);
    updateTable();
}

void CountParts::updateTable()
{
    if (m_services.outcomes)
        m_services.outcomes->setCountsOutOf(cases());
}

bool CountParts::editCount(int node)
{
    const QRect box = m_services.canvas.countRect(node);
    if (!m_shown.frequencyTree || box.isEmpty() || !m_services.canvas.picCanvas())
        return false;
    // A box still open is dropped without writing its text; moveToCount therefore commits before
    // it calls this.
    closeEditor();
    m_editedNode = node;
    m_editor = new QLineEdit(m_services.canvas.picCanvas());
    m_editor->setObjectName(QStringLiteral("countEditor"));
    m_editor->setAccessibleName(countBoxName(m_services.writer.document(), node));
    m_editor->setAlignment(Qt::AlignCenter);
    // The mark at the end of a shown count is not part of the number: "250*" is offered as "250".
    QString text = m_services.canvas.countLabels().text(node);
    if (text.endsWith(QLatin1Char('*')))
        text.chop(1);
    m_editor->setText(text);
    m_editor->selectAll();
    // At least seven digits wide even over a short count, and centred on it.
    const int width = std::max(box.width() + 16, m_editor->fontMetrics().horizontalAdvance(QStringLiteral("0000000")));
    const int height = m_editor->sizeHint().height();
    m_editor->setGeometry(box.center().x() - width / 2, box.center().y() - height / 2, width, height);
    m_editor->installEventFilter(this);
    connect(m_editor, &QLineEdit::returnPressed, this, &CountParts::commitCount);
    m_editor->show();
    m_editor->setFocus(Qt::OtherFocusReason);
    return true;
}

int CountParts::focusedNode() const
{
    const QWidget *focus = QApplication::focusWidget();
    for (ControlArray *array : {&m_services.canvas.capText(), &m_services.canvas.probText()})
        for (int index : array->liveIndexes()) {
            QWidget *editor = array->element(index);
            if (focus && editor && (editor == focus || editor->isAncestorOf(focus)))
                return nodeOfTag(array->slot(index).tag);
        }
    return 0;
}

std::vector<int> CountParts::countOrder() const
{
    std::vector<int> order{0};
    for (const SlotRef &slot : m_services.canvas.readingOrder()) {
        if (slot.array != &m_services.canvas.capText() || slot.index > slot.array->upperBound())
            continue;
        const int node = nodeOfTag(slot.array->slot(slot.index).tag);
        if (node > 0 && std::find(order.begin(), order.end(), node) == order.end())
            order.push_back(node);
    }
    return order;
}

void CountParts::moveToCount(int step)
{
    // Order and position are taken before commitCount, which resets m_editedNode to -1.
    const std::vector<int> order = countOrder();
    const auto at = std::find(order.begin(), order.end(), m_editedNode);
    const int from = at == order.end() ? 0 : int(at - order.begin());
    commitCount();
    // Round the tree as Tab goes round the labels, past nodes that show no count.
    for (int i = 1; i <= int(order.size()); ++i) {
        // Adding the size i times keeps the sum from going negative. With four counts, from 0 and
        // step -1, the first try is (0 - 1 + 4) % 4 = 3; the last returns to the starting node.
        const int next = order[(from + step * i + int(order.size()) * i) % int(order.size())];
        if (editCount(next))
            return;
    }
}

void CountParts::commitCount()
{
    if (!m_editor)
        return;
    // Text and node are copied before closeEditor clears both. Closing before the write also means
    // the writer's listener finds no open box. If the write is refused, the typed text is dropped
    // and no undo point is set.
    const std::string typed = m_editor->text().toStdString();
    const int node = m_editedNode;
    closeEditor();
    if (writeTypedCount(m_services.writer, node, typed)) {
        if (m_services.setUndoPoint)
            m_services.setUndoPoint();
        updateTable();
        if (m_services.redraw)
            m_services.redraw();
    }
}

void CountParts::closeEditor()
{
    if (m_editor) {
        // The filter goes first, since hiding a focused box sends FocusOut, which would commit
        // text that Escape meant to discard. Deletion is deferred because the call can come from
        // the box's own event or signal.
        m_editor->removeEventFilter(this);
        m_editor->hide();
        m_editor->deleteLater();
    }
    m_editor = nullptr;
    // -1 stands for no node, as 0 is the root.
    m_editedNode = -1;
}

bool CountParts::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_editor && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Escape) {
            closeEditor();
            return true;
        }
        if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
            moveToCount(key == Qt::Key_Tab ? 1 : -1);
            // Consuming the key keeps Qt from moving the focus on by itself.
            return true;
        }
    }
    if (watched == m_editor && event->type() == QEvent::FocusOut) {
        // Leaving the box keeps what was typed, as leaving a probability does.
        commitCount();
        return false;
    }
    if (watched == m_services.canvas.picCanvas() && event->type() == QEvent::MouseButtonPress && m_shown.frequencyTree) {
        const auto *press = static_cast<QMouseEvent *>(event);
        const int node = m_services.canvas.countAt(press->position().toPoint());
        // A negative result means no count was hit; the press then goes on to the canvas, as it
        // does when no box opens.
        if (press->button() == Qt::LeftButton && node >= 0)
            return editCount(node);
    }
    return false;
}

}  // namespace zkr
