/*
 * Holds a copy of a computed outcome table and turns it into texts, tooltips, fonts and colours as
 * a view asks for them through data(). The table comes in whole by setTable, which resets the
 * view, and later changes come in by updateRows, which only repaints. The total is not stored
 * among the rows: it is the row just past the last one, so each method that indexes the rows has
 * to tell it apart first. Setting a number of cases adds a fourth column, computed from the same
 * probabilities.
 */
#include "app/outcomes/outcome_table_model.h"

#include "core/analysis/natural_frequencies.h"

#include "app/outcomes/outcome_tracker.h"
#include "core/model/number_format.h"

#include <QApplication>
#include <QBrush>
#include <QCoreApplication>
#include <QFont>
#include <QPalette>

#include <algorithm>


namespace zkr {

std::string localDecimalSeparator()
{
    return decimalSeparator();
}

OutcomeTableModel::OutcomeTableModel(QObject *parent)
    : QAbstractTableModel(parent), m_separator(localDecimalSeparator())
{
}

// The reset makes views drop their selection and read everything again, so this is for a changed
// set of outcomes. The separator is read again here but not in updateRows, so new regional
// settings show after the next full table.
void OutcomeTableModel::setTable(OutcomeTable table, std::size_t offGroups, QString offDetails)
{
    beginResetModel();
    m_table = std::move(table);
    m_offGroups = offGroups;
    m_offDetails = std::move(offDetails);
    m_separator = localDecimalSeparator();
    m_rowOfLeaf.clear();
    for (std::size_t row = 0; row < m_table.rows.size(); ++row)
        m_rowOfLeaf.insert(m_table.rows[row].leaf, static_cast<int>(row));
    endResetModel();
}

// The row numbers are checked against the table held here, not the one passed in, which must
// therefore have at least as many rows. The leaf lookup is not rebuilt, which holds only while
// each row keeps its leaf.
void OutcomeTableModel::updateRows(const OutcomeTable &table, const std::vector<int> &rows,
                                   std::size_t offGroups, QString offDetails)
{
    // These starting values form an empty range: with 5 rows, first = 5 and last = -1, so no row
    // is announced if none was valid. Rows {4, 1} end as 1 to 4, one signal that also covers the
    // unchanged rows between.
    int first = static_cast<int>(m_table.rows.size());
    int last = -1;
    for (int row : rows) {
        if (row < 0 || row >= static_cast<int>(m_table.rows.size()))
            continue;
        m_table.rows[static_cast<std::size_t>(row)] = table.rows[static_cast<std::size_t>(row)];
        first = std::min(first, row);
        last = std::max(last, row);
    }
    m_table.total = table.total;
    m_offGroups = offGroups;
    m_offDetails = std::move(offDetails);
    if (last >= first)
        emit dataChanged(index(first, 0), index(last, columnCount() - 1));
    // The total is announced even when no row changed, since its value and the state of the groups
    // were replaced above.
    const int total = static_cast<int>(m_table.rows.size());
    emit dataChanged(index(total, 0), index(total, columnCount() - 1));
}

int OutcomeTableModel::rowOfLeaf(int leaf) const
{
    return m_rowOfLeaf.value(leaf, -1);
}

int OutcomeTableModel::leafOfRow(int row) const
{
    if (row < 0 || row >= static_cast<int>(m_table.rows.size()))
        return 0;
    return m_table.rows[static_cast<std::size_t>(row)].leaf;
}

int OutcomeTableModel::rowCount(const QModelIndex &parent) const
{
    // An empty table still has one row, the total. A valid parent has no rows, as the table is
    // flat.
    return parent.isValid() ? 0 : static_cast<int>(m_table.rows.size()) + 1;
}

int OutcomeTableModel::columnCount(const QModelIndex &parent) const
{
    // CountColumn equals ColumnCount (3), so the extra column takes the next free index and the
    // others keep theirs.
    return parent.isValid() ? 0 : ColumnCount + (m_cases ? 1 : 0);
}

void OutcomeTableModel::setCountsOutOf(std::optional<ExactValue> cases)
{
    if (cases == m_cases)
        return;
    // The number of columns may change, so the whole model is reset; the test above spares the
    // view this when the value is the same.
    beginResetModel();
    m_cases = std::move(cases);
    endResetModel();
}

QVariant OutcomeTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    // Must come before the rows are indexed: the total's row number is one past their end.
    const bool total = isTotalRow(index.row());
    const ExactValue &value =
        total ? m_table.total : m_table.rows[static_cast<std::size_t>(index.row())].probability;
    switch (role) {
    case Qt::DisplayRole:
        switch (index.column()) {
        case OutcomeColumn:
            if (!total)
                return QString::fromStdString(m_table.rows[static_cast<std::size_t>(index.row())].path);
            return QCoreApplication::translate("zkr::Outcomes", "Total");
        case FractionColumn: return QString::fromStdString(value.fractionText());
        case DecimalColumn: return QString::fromStdString(value.decimalText(m_separator));
        // A probability of 3/4 out of 200 cases gives 150.
        case CountColumn:
            return m_cases ? QString::fromStdString(countText(value * *m_cases)) : QVariant();
        }
        return {};
    case Qt::ToolTipRole:
        // The first reason that applies wins: a count that is not whole (1/3 of 100), then the
        // groups that are off for the total, then the path and the note on exactness.
        if (index.column() == CountColumn && m_cases && !isWholeCount(value * *m_cases))
            return QString::fromUtf8(kNotWholeCount);
        if (total && m_offGroups > 0)
            return m_offDetails;
    {
        // The whole path, for one the column shows elided.
        const QString path = !total && index.column() == OutcomeColumn
            ? QString::fromStdString(m_table.rows[static_cast<std::size_t>(index.row())].path)
            : QString();
        // An exact value needs no note, so the tooltip is the path alone, or none in the other
        // columns and for the total.
        if (value.isExact())
            return path.isEmpty() ? QVariant() : QVariant(path);
        const QString inexact = QCoreApplication::translate("zkr::Outcomes", "Not exact: a probability on this path is of an "
                                                                             "unknown kind or too long to hold exactly");
        return path.isEmpty() ? inexact : path + QLatin1Char('\n') + inexact;
    }
    case Qt::FontRole:
        if (total) {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        return {};
    case Qt::ForegroundRole:
        // The palette is read at each call, so a switch between light and dark is followed at the
        // next repaint.
        if (total && m_offGroups > 0) {
            // Dark red on a light table, a light red on a dark one: readable either way.
            const bool darkTable = QApplication::palette().color(QPalette::Base).lightness() < 128;
            return QBrush(darkTable ? QColor(0xff, 0x8a, 0x80) : QColor(Qt::darkRed));
        }
        return {};
    case Qt::TextAlignmentRole:
        return index.column() == OutcomeColumn ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                                               : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    }
    return {};
}

QString OutcomeTableModel::totalState() const
{
    return m_offGroups == 0 ? QString()
                            : QCoreApplication::translate("zkr::Outcomes", "Total (%1)").arg(offGroupsText(m_offGroups));
}

QVariant OutcomeTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Row headers and other roles keep Qt's defaults, which number the rows from 1.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case OutcomeColumn:
        return QCoreApplication::translate("zkr::Outcomes", "Outcome");
    case FractionColumn:
        return QCoreApplication::translate("zkr::Outcomes", "Probability");
    case DecimalColumn:
        return QCoreApplication::translate("zkr::Outcomes", "Decimal");
    case CountColumn:
        return QCoreApplication::translate("zkr::Outcomes", "Count");
    }
    return {};
}

}  // namespace zkr
