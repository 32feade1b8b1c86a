/*
 * Shows a two-way table in a modal dialog and passes its figures on as clipboard text or as a
 * file. The screen and the clipboard both start from rows of strings, which tableOf() turns into a
 * grid and copyText() into tab-separated lines. The constructor puts the translated total name
 * into the stored table before building the views, and copying and exporting read that same table
 * later. showTwoWayTable() computes the table from the document and opens the dialog only when
 * there is one.
 */
#include "app/questions/two_way_dialog.h"

#include "core/analysis/natural_frequencies.h"
#include "core/format/file_access.h"
#include "core/writers/two_way_tabular.h"
#include "view/wait_pointer.h"

#include "view/sentence_text.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace zkr {

namespace {

// Keeps the final slash, so "/tmp/out/t.csv" gives "/tmp/out/"; a bare "t.csv" gives an empty
// string.
std::string folderOf(const std::string &path)
{
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace

// Row 0 and column 0 of rows become the headers, so 4 rows of 3 strings make a grid of 3 by 2
// cells, and the text at [r][k] lands in cell (r - 1, k - 1). rows must not be empty, since its
// first row sets the column count. The widget is a child of the dialog, which deletes it.
QTableWidget *TwoWayDialog::tableOf(const std::vector<std::vector<std::string>> &rows, const QString &name)
{
    auto *view = new QTableWidget(static_cast<int>(rows.size()) - 1, static_cast<int>(rows.front().size()) - 1, this);
    view->setObjectName(name);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    for (std::size_t k = 1; k < rows.front().size(); ++k)
        view->setHorizontalHeaderItem(int(k) - 1, new QTableWidgetItem(QString::fromStdString(rows.front()[k])));
    for (std::size_t r = 1; r < rows.size(); ++r) {
        view->setVerticalHeaderItem(int(r) - 1, new QTableWidgetItem(QString::fromStdString(rows[r][0])));
        for (std::size_t k = 1; k < rows[r].size(); ++k) {
            auto *item = new QTableWidgetItem(QString::fromStdString(rows[r][k]));
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // The margins stand apart from the joint probabilities.
            if (r + 1 == rows.size() || k + 1 == rows[r].size()) {
                QFont bold = item->font();
                bold.setBold(true);
                item->setFont(bold);
            }
            if (rows[r][k].ends_with('*'))
                item->setToolTip(QString::fromUtf8(kNotWholeCount));
            view->setItem(int(r) - 1, int(k) - 1, item);
        }
    }
    // The widths are measured from the items, so this has to follow the filling.
    view->resizeColumnsToContents();
    view->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    return view;
}

TwoWayDialog::TwoWayDialog(TwoWayTable table, Services services, QWidget *parent, std::optional<ExactValue> cases)
    : QDialog(parent), m_table(std::move(table)), m_services(services), m_cases(std::move(cases))
{
    setObjectName(QStringLiteral("twoWayDialog"));
    setWindowTitle(tr("Two-Way Table"));
    // Shown and exported in the reader's language, as the rest of the window is.
    m_table.totalName = QCoreApplication::translate(kSentenceContext, m_table.totalName.c_str()).toStdString();
    auto *layout = new QVBoxLayout(this);
    m_view = tableOf(twoWayRows(m_table), QStringLiteral("twoWayTable"));
    layout->addWidget(m_view);
    // Without a number of cases m_counts stays null, and no second table is shown or copied.
    if (m_cases) {
        layout->addWidget(new QLabel(tr("Counts out of %1:").arg(QString::fromStdString(countText(*m_cases))), this));
        m_counts = tableOf(twoWayCountRows(m_table, *m_cases), QStringLiteral("twoWayCounts"));
        layout->addWidget(m_counts);
    }

    // Close has the reject role and so ends the dialog through rejected(); the action buttons
    // leave it open, so that several exports can follow one another.
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    auto *copy = buttons->addButton(tr("&Copy"), QDialogButtonBox::ActionRole);
    copy->setObjectName(QStringLiteral("twoWayCopy"));
    auto *csv = buttons->addButton(tr("Export &CSV..."), QDialogButtonBox::ActionRole);
    auto *tex = buttons->addButton(tr("Export &LaTeX..."), QDialogButtonBox::ActionRole);
    connect(copy, &QPushButton::clicked, this, [this] { QApplication::clipboard()->setText(copyText()); });
    connect(csv, &QPushButton::clicked, this, [this] { exportAs(false); });
    connect(tex, &QPushButton::clicked, this, [this] { exportAs(true); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    adjustSize();
}

// The rows go out with their header row and name column. An empty line separates the counts from
// the probabilities, and the text ends with a line break.
QString TwoWayDialog::copyText() const
{
    QStringList lines;
    auto add = [&lines](const std::vector<std::vector<std::string>> &rows) {
        for (const auto &row : rows) {
            QStringList cells;
            for (const std::string &cell : row)
                cells << QString::fromStdString(cell);
            lines << cells.join(QLatin1Char('\t'));
        }
    };
    add(twoWayRows(m_table));
    if (m_cases) {
        lines << QString();
        add(twoWayCountRows(m_table, *m_cases));
    }
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

void TwoWayDialog::exportAs(bool tex)
{
    FileDialogRequest request;
    request.title = tr("Export Two-Way Table").toStdString();
    request.filter = (tex ? tr("LaTeX Files (*.tex)|*.tex") : tr("CSV Files (*.csv)|*.csv")).toStdString();
    request.filterIndex = 1;
    request.initialFolder = m_services.appState.lastFolder;
    request.defaultExtension = tex ? "tex" : "csv";
    request.confirmOverwrite = true;
    const auto choice = m_services.dialogs.saveFile(request);
    // A cancelled choice ends here, with nothing written or reported.
    if (choice && !choice->path.empty())
        exportTo(choice->path, tex);
}

bool TwoWayDialog::exportTo(const std::string &path, bool tex)
{
    WaitPointer wait;
    const std::string content = tex ? twoWayTabular(m_table) : m_cases ? twoWayCsv(m_table, *m_cases) : twoWayCsv(m_table);
    // A failure goes both to the reporter and to the status line, and the remembered folder stays
    // as it was.
    if (const auto failure = replaceFileAtomically(path, content)) {
        const std::string description = path + ": " + failure->description;
        m_services.reporter.reportError(ProblemKind::Unexpected, failure->number, description,
                                        "frmMain.exportTwoWayTable");
        m_services.status.statusHandler(StatusErr, tr("Error exporting the two-way table: ").toStdString() + description);
        return false;
    }
    m_services.appState.lastFolder = folderOf(path);
    m_services.status.statusHandler(StatusOk, "");
    return true;
}

void showTwoWayTable(const DiagramDocument &document, TwoWayDialog::Services services, QWidget *parent,
                     std::optional<ExactValue> cases)
{
    TwoWayReading reading = twoWayTable(document);
    if (const auto *refused = std::get_if<TwoLevelRefusal>(&reading)) {
        MessageBoxRequest request;
        request.text = sentenceText(refused->message).toStdString();
        request.title = QCoreApplication::translate("zkr::TwoWayDialog", "Two-Way Table").toStdString();
        request.icon = MessageIcon::Information;
        services.dialogs.messageBox(request);
        return;
    }
    // The dialog lives on the stack and exec() returns only once it is closed, so the references
    // in services need to last just as long as this call.
    TwoWayDialog dialog(std::move(std::get<TwoWayTable>(reading)), services, parent, std::move(cases));
    dialog.exec();
}

}  // namespace zkr
