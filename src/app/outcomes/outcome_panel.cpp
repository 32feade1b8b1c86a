/*
 * Shows the tracker's outcomes as rows in a dock, with the state of their total and the sum of the
 * selected rows beneath. The tracker's change signal drives it: the model is refreshed first, then
 * the two labels, which read from the model. The selection is carried over as leaf numbers,
 * because a leaf's row can differ once the table is set anew. Showing or hiding the dock tells the
 * tracker whether the table is wanted, and while it is not, changes are ignored.
 */
#include "app/outcomes/outcome_panel.h"

#include "app/outcomes/outcome_table_model.h"
#include "app/outcomes/outcome_tracker.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPalette>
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
    // QMainWindow finds a dock by this name when it restores a saved layout, so a new name would
    // lose the place the user gave it.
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
    // The numbers take the room they need; the paths the rest, elided where they are longer.
    QHeaderView *header = m_view->horizontalHeader();
    header->setStretchLastSection(false);
    header->setSectionResizeMode(OutcomeTableModel::OutcomeColumn, QHeaderView::Stretch);
    header->setSectionResizeMode(OutcomeTableModel::FractionColumn, QHeaderView::ResizeToContents);
    header->setSectionResizeMode(OutcomeTableModel::DecimalColumn, QHeaderView::ResizeToContents);
    m_view->setWordWrap(false);
    m_view->setTextElideMode(Qt::ElideRight);
    m_totalState = new QLabel(body);
    m_totalState->setObjectName(QStringLiteral("outcomeTotalState"));
    m_totalState->setWordWrap(true);
    m_totalState->hide();
    m_selection = new QLabel(QCoreApplication::translate("zkr::Outcomes", kNothingSelected), body);
    m_selection->setObjectName(QStringLiteral("outcomeSelectionSum"));
    m_selection->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_selection->setWordWrap(true);
    layout->addWidget(m_view);
    layout->addWidget(m_totalState);
    layout->addWidget(m_selection);
    setWidget(body);

    connect(&m_tracker, &OutcomeTracker::changed, this, &OutcomePanel::tableChanged);
    // setModel gives the view its selection model, so this connection has to come after it;
    // another setModel would need it made again.
    connect(m_view->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &OutcomePanel::selectionChanged);
    // Computed only while shown: a hidden table costs nothing per edit.
    connect(this, &QDockWidget::visibilityChanged, this,
            [this](bool visible) { m_tracker.setTableWanted(visible); });
}

QSize OutcomePanel::sizeHint() const
{
    // Wide enough for the headers and the numbers in the user's language, and for the paths
    // within reason: a longer path is elided and read in full in its tooltip.
    constexpr int kPathRoom = 320;
    const QHeaderView *header = m_view->horizontalHeader();
    const QAbstractItemView *cells = m_view;  // where the cells' size hint is public
    // The wider of header and cells, up to the cap: cells that ask for 500 under a header of 80
    // give 320.
    auto wanted = [&](int column, int most) {
        return std::min(std::max(header->sectionSizeHint(column), cells->sizeHintForColumn(column)), most);
    };
    const int numbers = wanted(OutcomeTableModel::FractionColumn, kPathRoom) + wanted(OutcomeTableModel::DecimalColumn, kPathRoom);
    // The header's hint is taken again outside the cap, so a translated heading wider than 320
    // still fits.
    const int paths = std::max(header->sectionSizeHint(OutcomeTableModel::OutcomeColumn),
                               wanted(OutcomeTableModel::OutcomeColumn, kPathRoom));
    const QMargins margins = widget()->layout()->contentsMargins();
    const int width = paths + numbers + 2 * m_view->frameWidth() + m_view->verticalScrollBar()->sizeHint().width() +
                      margins.left() + margins.right() + 4;
    return {std::max(width, 240), QDockWidget::sizeHint().height()};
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
        showTotalState();
        // Called by hand because the selection itself did not change, while the products it adds
        // up may have.
        selectionChanged();
        return;
    }
    // The selection is kept by leaf across the change, so that an edit elsewhere keeps it.
    const std::vector<int> kept = selectedLeaves();
    // The leaves were read above while the model still held the old rows; after this call the same
    // row may stand for another leaf.
    m_model->setTable(m_tracker.table(), m_tracker.problems().size(), offGroupsDetails(m_tracker));
    showTotalState();
    selectLeaves(kept);
}

void OutcomePanel::showTotalState()
{
    const QString state = m_model->totalState();
    // isHidden tells of the label's own flag, not of whether the dock is on screen, so the
    // comparison also holds while the panel is closed.
    if (state == m_totalState->text() && m_totalState->isHidden() == state.isEmpty())
        return;
    m_totalState->setText(state);
    m_totalState->setToolTip(m_model->data(m_model->index(m_model->rowCount() - 1, 0), Qt::ToolTipRole).toString());
    // As red as the total row: the model says which red reads on this table.
    QPalette look = m_totalState->palette();
    const QVariant red = m_model->data(m_model->index(m_model->rowCount() - 1, 0), Qt::ForegroundRole);
    if (red.canConvert<QBrush>())
        look.setBrush(QPalette::WindowText, red.value<QBrush>());
    m_totalState->setPalette(look);
    m_totalState->setVisible(!state.isEmpty());
}

std::vector<int> OutcomePanel::selectedLeaves() const
{
    std::vector<int> rows;
    for (const QModelIndex &row : m_view->selectionModel()->selectedRows())
        rows.push_back(row.row());
    // selectedRows promises no order; sorted, the same selection gives the same list, which the
    // comparison in selectionChanged relies on. Rows 4, 1, 2 become 1, 2, 4.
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
        // The range runs to the last column because selectedRows counts a row only when all its
        // columns are selected.
        if (row >= 0)
            chosen.select(m_model->index(row, 0), m_model->index(row, m_model->columnCount() - 1));
    }
    m_view->selectionModel()->select(chosen, QItemSelectionModel::ClearAndSelect);
    // select signals nothing when the selection comes out as it was, yet the sum may need
    // renewing; if it did signal, this second run emits nothing more.
    selectionChanged();
}

void OutcomePanel::selectionChanged()
{
    std::vector<int> leaves = selectedLeaves();
    if (leaves != m_shownLeaves) {
        // Stored before the signal, so that a listener that changes the selection in turn is
        // compared with the new list.
        m_shownLeaves = std::move(leaves);
        emit selectedLeavesChanged(QList<int>(m_shownLeaves.begin(), m_shownLeaves.end()));
    }
    std::vector<int> rows;
    for (const QModelIndex &row : m_view->selectionModel()->selectedRows()) {
        // The total row is left out, since it would count the outcomes a second time.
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

// Makes the leaf's row the only selected one and also the current one, so that the arrow keys go
// on from it; the selection model's signal then runs selectionChanged. A leaf without a row leaves
// the selection as it was.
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
