#include "app/counts/count_parts.h"

#include "app/counts/count_tips.h"
#include "app/outcomes/outcome_table_model.h"
#include "core/analysis/natural_frequencies.h"
#include "output/outcome_export.h"
#include "view/diagram_canvas.h"
#include "view/pic_canvas.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

namespace zkr {

CountParts::CountParts(CountPartsServices services, QObject *parent)
    : QObject(parent), m_services(std::move(services))
{
    m_options = std::make_unique<CountsOptions>(CountsOptionsServices{
        m_services.settings, m_services.menu, m_services.writer.document(), m_services.askN, m_services.dialogs,
        [this](CountsShown shown) { show(shown); }, m_services.redraw, m_services.status});
    m_tips = new CountTips(m_services.canvas, this);
    if (m_services.canvas.picCanvas())
        m_services.canvas.picCanvas()->installEventFilter(this);
    // A frequency tree's root count follows every edit; a replaced document ends any typing.
    m_listening = m_services.writer.listen([this](const DocumentChange &change) {
        if (change.scope != ChangeScope::Texts)
            closeEditor();
        if (m_shown.frequencyTree)
            updateTable();
    });
    if (m_services.outcomeExport) {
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
    m_options->restore();
}

CountParts::~CountParts()
{
    m_services.writer.stopListening(m_listening);
}

std::optional<ExactValue> CountParts::cases() const
{
    if (m_shown.frequencyTree)
        return frequencyCounts(m_services.writer.document())[0];
    if (m_shown.outOf > 0)
        return ExactValue(mpq_class(mpz_class(std::to_string(m_shown.outOf))));
    return std::nullopt;
}

void CountParts::show(CountsShown shown)
{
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
    closeEditor();
    m_editedNode = node;
    m_editor = new QLineEdit(m_services.canvas.picCanvas());
    m_editor->setObjectName(QStringLiteral("countEditor"));
    m_editor->setAccessibleName(tr("Count"));
    m_editor->setAlignment(Qt::AlignCenter);
    QString text = m_services.canvas.countLabels().text(node);
    if (text.endsWith(QLatin1Char('*')))
        text.chop(1);
    m_editor->setText(text);
    m_editor->selectAll();
    const int width = std::max(box.width() + 16, m_editor->fontMetrics().horizontalAdvance(QStringLiteral("0000000")));
    const int height = m_editor->sizeHint().height();
    m_editor->setGeometry(box.center().x() - width / 2, box.center().y() - height / 2, width, height);
    m_editor->installEventFilter(this);
    connect(m_editor, &QLineEdit::returnPressed, this, &CountParts::commitCount);
    m_editor->show();
    m_editor->setFocus(Qt::OtherFocusReason);
    return true;
}

void CountParts::commitCount()
{
    if (!m_editor)
        return;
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
        m_editor->removeEventFilter(this);
        m_editor->hide();
        m_editor->deleteLater();
    }
    m_editor = nullptr;
    m_editedNode = -1;
}

bool CountParts::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_editor && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
        closeEditor();
        return true;
    }
    if (watched == m_editor && event->type() == QEvent::FocusOut) {
        // Leaving the box keeps what was typed, as leaving a probability does.
        commitCount();
        return false;
    }
    if (watched == m_services.canvas.picCanvas() && event->type() == QEvent::MouseButtonPress && m_shown.frequencyTree) {
        const auto *press = static_cast<QMouseEvent *>(event);
        const int node = m_services.canvas.countAt(press->position().toPoint());
        if (press->button() == Qt::LeftButton && node >= 0)
            return editCount(node);
    }
    return false;
}

}  // namespace zkr
