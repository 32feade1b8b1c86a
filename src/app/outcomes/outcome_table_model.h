#pragma once

#include "core/model/outcome_table.h"

#include <QAbstractTableModel>
#include <QHash>

#include <optional>

#include <string>
#include <vector>

namespace zkr {

// The outcome table for a view: one row per outcome, then "Total". Columns: the outcome, the
// exact probability, the decimal, and the count when counts are shown. Texts are made when a row is shown, so a table of thousands
// of outcomes costs only its rows on screen.
class OutcomeTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { OutcomeColumn, FractionColumn, DecimalColumn, ColumnCount, CountColumn = ColumnCount };

    explicit OutcomeTableModel(QObject *parent = nullptr);

    // Replaces the table; offGroups is how many groups of branches are off, shown in the total.
    void setTable(OutcomeTable table, std::size_t offGroups, QString offDetails);
    // Takes the given rows and the total from the table, which has the same outcomes as the one
    // set last.
    void updateRows(const OutcomeTable &table, const std::vector<int> &rows, std::size_t offGroups,
                    QString offDetails);
    const OutcomeTable &table() const { return m_table; }
    // A last column "Count" with each row's probability times this number of cases (the
    // counts out of N, or the root count of a frequency tree); nothing takes the column away.
    void setCountsOutOf(std::optional<ExactValue> cases);
    bool showsCounts() const { return m_cases.has_value(); }

    // The row of that leaf, or -1.
    int rowOfLeaf(int leaf) const;
    // The leaf of that row, or 0 for the total and rows outside the table.
    int leafOfRow(int row) const;
    bool isTotalRow(int row) const { return row == static_cast<int>(m_table.rows.size()); }
    // "Total (1 group of branches is off)", or nothing while every group adds up: shown on a
    // line of its own, so that it never widens a column.
    QString totalState() const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    OutcomeTable m_table;
    std::size_t m_offGroups = 0;
    QString m_offDetails;
    QHash<int, int> m_rowOfLeaf;
    std::string m_separator;
    std::optional<ExactValue> m_cases;
};

// The decimal separator of the user's regional settings, as the node menu uses it.
std::string localDecimalSeparator();

}  // namespace zkr
