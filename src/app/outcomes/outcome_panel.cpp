#include "app/outcomes/outcome_panel.h"

#include "app/outcomes/outcome_table_model.h"
#include "app/outcomes/outcome_tracker.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace zkr {

namespace {
const char *const kNothingSelected = QT_TRANSLATE_NOOP("zkr::Outcomes", "Select outcomes to add them up");
}

OutcomePanel::OutcomePanel(OutcomeTracker &tracker, QWidget *parent)
    : QDockWidget(QCoreApplication::translate("zkr::Outcomes", "Outcomes"), parent), m_tracker(tracker),
      m_model(new OutcomeTableModel(this))
{
    setObjectName(QStringLiteral("outcomePanel"));
    auto *body = new QWidget(this);
    auto *layout = new QVBoxLayout(body);
    layout->setContentsMargins(4, 4, 4, 4);
    m_view = new QTableView(body);
    m_view->setObjectName(QStringLiteral("outcomeTable"));
    m_view->setModel(m_model);
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_view->verticalHeader()->hide();
    m_view->horizontalHeader()->setSectionResizeMode(OutcomeTableModel::OutcomeColumn,
                                                     QHeaderView::ResizeToContents);
    m_view->horizontalHeader()->setStretchLastSection(false);
    m_view->horizontalHeader()->setSectionResizeMode(OutcomeTableModel::FractionColumn,
                                                     QHeaderView::ResizeToContents);
    m_view->horizontalHeader()->setSectionResizeMode(OutcomeTableModel::DecimalColumn,
                                                     QHeaderView::ResizeToContents);
    m_view->setWordWrap(false);
    m_selection = new QLabel(QCoreApplication::translate("zkr::Outcomes", kNothingSelected), body);
    m_selection->setObjectName(QStringLiteral("outcomeSelectionSum"));
    m_selection->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(m_view);
    layout->addWidget(m_selection);
    setWidget(body);

    connect(&m_tracker, &OutcomeTracker::changed, this, &OutcomePanel::tableChanged);
    connect(m_view->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &OutcomePanel::selectionChanged);
    // Computed only while shown: a hidden table costs nothing per edit.
    connect(this, &QDockWidget::visibilityChanged, this,
            [this](bool visible) { m_tracker.setTableWanted(visible); });
}

QSize OutcomePanel::sizeHint() const
{
    // Wide enough for the columns as their texts need them, within reason.
    const int columns = m_view->horizontalHeader()->length() + 2 * m_view->frameWidth() +
                        m_view->verticalScrollBar()->sizeHint().width() + 12;
    return {std::clamp(columns, 240, 560), QDockWidget::sizeHint().height()};
}

QString OutcomePanel::selectionText() const
{
    return m_selection->text();
}

void OutcomePanel::tableChanged()
{
    if (!m_tracker.tableWanted())
        return;
    if (const auto &rows = m_tracker.changedRows()) {
        // The same outcomes with new names or products: the rows stay, and so does the selection.
        m_model->updateRows(m_tracker.table(), *rows, m_tracker.problems().size(), offGroupsDetails(m_tracker));
        selectionChanged();
        return;
    }
    // The selection is kept by leaf across the change, so that an edit elsewhere keeps it.
    const std::vector<int> kept = selectedLeaves();
    m_model->setTable(m_tracker.table(), m_tracker.problems().size(), offGroupsDetails(m_tracker));
    selectLeaves(kept);
}

std::vector<int> OutcomePanel::selectedLeaves() const
{
    std::vector<int> rows;
    for (const QModelIndex &row : m_view->selectionModel()->selectedRows())
        rows.push_back(row.row());
    std::sort(rows.begin(), rows.end());
    std::vector<int> leaves;
    for (int row : rows) {
        if (const int leaf = m_model->leafOfRow(row); leaf > 0)
            leaves.push_back(leaf);
    }
    return leaves;
}

void OutcomePanel::selectLeaves(const std::vector<int> &leaves)
{
    QItemSelection chosen;
    for (int leaf : leaves) {
        const int row = m_model->rowOfLeaf(leaf);
        if (row >= 0)
            chosen.select(m_model->index(row, 0), m_model->index(row, m_model->columnCount() - 1));
    }
    m_view->selectionModel()->select(chosen, QItemSelectionModel::ClearAndSelect);
    selectionChanged();
}

void OutcomePanel::selectionChanged()
{
    std::vector<int> leaves = selectedLeaves();
    if (leaves != m_shownLeaves) {
        m_shownLeaves = std::move(leaves);
        emit selectedLeavesChanged(QList<int>(m_shownLeaves.begin(), m_shownLeaves.end()));
    }
    std::vector<int> rows;
    for (const QModelIndex &row : m_view->selectionModel()->selectedRows()) {
        if (!m_model->isTotalRow(row.row()))
            rows.push_back(row.row());
    }
    if (rows.empty()) {
        m_selection->setText(QCoreApplication::translate("zkr::Outcomes", kNothingSelected));
        return;
    }
    const ExactValue sum = sumOfRows(m_model->table(), rows);
    const std::string exact = sum.isExact() ? sum.fractionText() : sum.decimalText(localDecimalSeparator());
    QString text = QCoreApplication::translate("zkr::Outcomes", "P(selected) = ") + QString::fromStdString(exact);
    if (sum.isExact())
        text += QStringLiteral(" (") + QString::fromStdString(sum.decimalText(localDecimalSeparator())) +
                QLatin1Char(')');
    m_selection->setText(text);
}

void OutcomePanel::selectLeaf(int leaf)
{
    const int row = m_model->rowOfLeaf(leaf);
    if (row < 0)
        return;
    const QModelIndex index = m_model->index(row, 0);
    m_view->selectionModel()->setCurrentIndex(
        index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    m_view->scrollTo(index);
}

}  // namespace zkr
