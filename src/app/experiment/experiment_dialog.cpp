/*
 * Lets the user describe an experiment and shows its tree before it is made. The kind chosen picks
 * the page, and described() reads that page and the shared stop and numbering rules into an
 * Experiment; experiment() then adds the limit on nodes. Each change of the form runs
 * updatePreview(), which enables OK only while experiment() gives a result, and shows either the
 * tree or the reason there is none. The caller reads the same experiment() once the dialog is
 * accepted.
 */
#include "app/experiment/experiment_dialog.h"

#include "app/windows/screen_fit.h"

#include "core/generate/experiment_check.h"
#include "core/generate/node_count.h"
#include "core/generate/ready_made.h"
#include "core/generate/tree_generator.h"
#include "core/render/fit_size.h"
#include "core/render/print_image.h"
#include "view/sentence_text.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace zkr {

namespace {

constexpr QSize kPreviewSize{360, 300};

// The digit groups of a node count are set apart as the translation's language does it.
std::string groupSeparator()
{
    // The comma is itself a text to translate; the third argument tells translators its purpose
    // and keeps it apart from other commas in this context.
    return QCoreApplication::translate("zkr::ExperimentDialog", ",", "separator of digit groups in node counts")
        .toStdString();
}

QString countText(const NodeCount &count)
{
    return sentenceText(nodeCountText(count, groupSeparator()));
}
// The largest size the preview tries when it frees the labels.
constexpr PixelSize kMostPreviewFit{2000, 2000};

QString cell(const QTableWidget *table, int row, int column)
{
    // item() is null for a cell that was never given an item; such a cell reads as empty.
    const QTableWidgetItem *item = table->item(row, column);
    return item ? item->text().trimmed() : QString();
}

// A table of rows with buttons to add and remove rows, filled with the starting rows.
QWidget *editableTable(QTableWidget *&table, const QStringList &headers,
                       const std::vector<QStringList> &rows, const QString &name)
{
    // Made without a parent: the stacked widget takes ownership when the constructor adds the
    // page.
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    // Sets the caller's member through the reference; the constructor connects that table later
    // and described() reads it. The page owns the table.
    table = new QTableWidget(int(rows.size()), int(headers.size()), page);
    table->setObjectName(name);
    table->setHorizontalHeaderLabels(headers);
    table->horizontalHeader()->setStretchLastSection(true);
    table->verticalHeader()->setVisible(false);
    for (int r = 0; r < int(rows.size()); ++r) {
        // value(c) gives an empty text when a row lists fewer texts than there are headers.
        for (int c = 0; c < int(headers.size()); ++c)
            table->setItem(r, c, new QTableWidgetItem(rows[std::size_t(r)].value(c)));
    }
    auto *buttons = new QHBoxLayout;
    auto *add = new QPushButton(QCoreApplication::translate("zkr::ExperimentDialog", "&Add Row"), page);
    auto *remove = new QPushButton(QCoreApplication::translate("zkr::ExperimentDialog", "&Remove Row"), page);
    buttons->addWidget(add);
    buttons->addWidget(remove);
    buttons->addStretch();
    layout->addWidget(table);
    layout->addLayout(buttons);
    // The lambdas keep this copy of the pointer, so they do not depend on the variable behind the
    // reference. With the table as context, the connections end when it is destroyed.
    QTableWidget *t = table;
    QObject::connect(add, &QPushButton::clicked, t, [t] {
        // insertRow leaves the new cells without items, so they are filled here. With two rows,
        // the new one goes in at index 2, and rowCount() - 1 is then 3 - 1 = 2.
        t->insertRow(t->rowCount());
        for (int c = 0; c < t->columnCount(); ++c)
            t->setItem(t->rowCount() - 1, c, new QTableWidgetItem);
    });
    QObject::connect(remove, &QPushButton::clicked, t, [t] {
        // currentRow() is -1 when no cell is current, and then the last row goes. An empty table
        // is left as it is.
        if (t->rowCount() > 0)
            t->removeRow(t->currentRow() >= 0 ? t->currentRow() : t->rowCount() - 1);
    });
    return page;
}

QSpinBox *countBox(int value, const QString &name, QWidget *parent)
{
    auto *box = new QSpinBox(parent);
    box->setObjectName(name);
    // The range comes before the value, because a QSpinBox clamps to its range, which ends at 99
    // until it is set.
    box->setRange(1, kMaxNodes);
    box->setValue(value);
    return box;
}

// CAPTION and probability text of one outcome; false with `problem` set when the text does not
// read as a probability. An empty text is a blank branch.
bool readOutcome(const QString &caption, const QString &probability, TrialOutcome &outcome,
                 std::string &problem)
{
    outcome.caption = caption.toStdString();
    // Cleared first, so a blank text gives a blank branch whatever the outcome held before.
    outcome.probability = {};
    if (probability.isEmpty())
        return true;
    Sentence error;
    const auto parsed = parseProbability(probability.toStdString(), error);
    if (!parsed) {
        problem = sentenceText(error).toStdString();
        return false;
    }
    outcome.probability = *parsed;
    return true;
}

}  // namespace

ExperimentDialog::ExperimentDialog(TwipsPerPixel tpp, QWidget *parent) : QDialog(parent), m_tpp(tpp)
{
    setObjectName(QStringLiteral("frmExperiment"));
    setWindowTitle(tr("New from Experiment"));
    auto *layout = new QHBoxLayout(this);
    auto *form = new QVBoxLayout;
    layout->addLayout(form, 1);

    m_kind = new QComboBox(this);
    m_kind->setObjectName(QStringLiteral("experimentKind"));
    // The order here must match the pages added below and the cases in described(), since all
    // three go by the index: "Draws from a bag" is entry 1, page 1 and case 1.
    m_kind->addItems({tr("Repeated trials"), tr("Draws from a bag"), tr("Different stages"),
                      tr("Ready-made shape")});
    auto *kindRow = new QFormLayout;
    kindRow->addRow(tr("&Experiment:"), m_kind);
    form->addLayout(kindRow);

    m_pages = new QStackedWidget(this);
    // The page functions also create the tables, boxes and lists that the connections below use,
    // so all four must have run by then.
    m_pages->addWidget(trialsPage());
    m_pages->addWidget(bagPage());
    m_pages->addWidget(stagesPage());
    m_pages->addWidget(shapePage());
    form->addWidget(m_pages);

    auto *rules = new QFormLayout;
    m_stopAt = new QLineEdit(this);
    m_stopAt->setObjectName(QStringLiteral("stopAt"));
    m_stopAt->setPlaceholderText(tr("an outcome's caption, or nothing"));
    rules->addRow(tr("&Stop at the first:"), m_stopAt);
    m_numbered = new QCheckBox(tr("&Number the captions per stage (Red 1, Red 2)"), this);
    m_numbered->setObjectName(QStringLiteral("numbered"));
    rules->addRow(m_numbered);
    form->addLayout(rules);

    auto *side = new QVBoxLayout;
    m_preview = new QLabel(this);
    m_preview->setObjectName(QStringLiteral("preview"));
    // Fixed, so the dialog keeps its layout as pictures of different shapes and short texts take
    // turns here.
    m_preview->setFixedSize(kPreviewSize);
    m_preview->setAlignment(Qt::AlignCenter);
    m_preview->setFrameShape(QFrame::StyledPanel);
    m_info = new QLabel(this);
    m_info->setObjectName(QStringLiteral("previewInfo"));
    m_info->setWordWrap(true);
    m_info->setMaximumWidth(kPreviewSize.width());
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_ok = buttons->button(QDialogButtonBox::Ok);
    side->addWidget(m_preview);
    side->addWidget(m_info);
    side->addStretch();
    side->addWidget(buttons);
    layout->addLayout(side);

    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_kind, &QComboBox::currentIndexChanged, m_pages, &QStackedWidget::setCurrentIndex);
    // Every change of the form redraws the preview.
    const auto changed = [this] { updatePreview(); };
    connect(m_kind, &QComboBox::currentIndexChanged, this, changed);
    for (QTableWidget *table : {m_outcomes, m_bag, m_stages}) {
        connect(table, &QTableWidget::itemChanged, this, changed);
        // Removing a row edits no item, so itemChanged alone would leave the preview showing the
        // old tree.
        connect(table->model(), &QAbstractItemModel::rowsRemoved, this, changed);
        connect(table->model(), &QAbstractItemModel::rowsInserted, this, changed);
    }
    for (QSpinBox *box : {m_trials, m_draws, m_shapeStages})
        connect(box, &QSpinBox::valueChanged, this, changed);
    for (QCheckBox *box : {m_withoutReplacement, m_numbered})
        connect(box, &QCheckBox::toggled, this, changed);
    connect(m_shape, &QComboBox::currentIndexChanged, this, changed);
    connect(m_stopAt, &QLineEdit::textChanged, this, changed);
    // The starting values were set before anything was connected, so the first preview and the
    // state of OK need this call.
    updatePreview();
    scrollLayoutWhereTheScreenIsSmall(*this);
}

QWidget *ExperimentDialog::trialsPage()
{
    QWidget *page = editableTable(m_outcomes, {tr("Outcome"), tr("Probability")},
                                  {{tr("Heads"), QStringLiteral("1/2")},
                                   {tr("Tails"), QStringLiteral("1/2")}},
                                  QStringLiteral("outcomesTable"));
    auto *row = new QFormLayout;
    m_trials = countBox(3, QStringLiteral("trialsCount"), page);
    row->addRow(tr("Number of &trials:"), m_trials);
    // Relies on editableTable() giving its page a QVBoxLayout; the added row lands below the
    // table's buttons.
    static_cast<QVBoxLayout *>(page->layout())->addLayout(row);
    return page;
}

QWidget *ExperimentDialog::bagPage()
{
    QWidget *page = editableTable(m_bag, {tr("Kind"), tr("Count")},
                                  {{tr("Red"), QStringLiteral("4")},
                                   {tr("Blue"), QStringLiteral("3")}},
                                  QStringLiteral("bagTable"));
    auto *row = new QFormLayout;
    m_draws = countBox(2, QStringLiteral("drawsCount"), page);
    row->addRow(tr("Number of &draws:"), m_draws);
    m_withoutReplacement = new QCheckBox(tr("&Without replacement"), page);
    m_withoutReplacement->setObjectName(QStringLiteral("withoutReplacement"));
    m_withoutReplacement->setChecked(true);
    row->addRow(m_withoutReplacement);
    static_cast<QVBoxLayout *>(page->layout())->addLayout(row);
    return page;
}

QWidget *ExperimentDialog::stagesPage()
{
    return editableTable(m_stages, {tr("Outcomes of the stage: Caption=probability, ...")},
                         {{tr("Heads=1/2, Tails=1/2")},
                          {tr("One=1/6, Two=1/6, Three=1/6, Four=1/6, Five=1/6, Six=1/6")}},
                         QStringLiteral("stagesTable"));
}

QWidget *ExperimentDialog::shapePage()
{
    auto *page = new QWidget;
    auto *row = new QFormLayout(page);
    m_shape = new QComboBox(page);
    m_shape->setObjectName(QStringLiteral("shapeChoice"));
    // Kept in the order of readyMadeShapes(), because described() uses the list's index to look
    // the shape up there again.
    for (const ReadyMade &shape : readyMadeShapes())
        m_shape->addItem(QCoreApplication::translate(kSentenceContext, shape.name.c_str()));
    row->addRow(tr("S&hape:"), m_shape);
    m_shapeStages = countBox(3, QStringLiteral("shapeStages"), page);
    row->addRow(tr("Stages of p and 1 - p:"), m_shapeStages);
    return page;
}

// Reads the chosen page, stopping at the first row that does not parse, then has
// experimentProblem() judge the whole. Gives nothing, with the reason in `problem`, when either
// fails.
std::optional<Experiment> ExperimentDialog::described(std::string &problem) const
{
    Experiment e;
    switch (m_kind->currentIndex()) {
    case 0:
        e.kind = ExperimentKind::RepeatedTrials;
        e.trials = m_trials->value();
        for (int r = 0; r < m_outcomes->rowCount(); ++r) {
            const QString caption = cell(m_outcomes, r, 0), probability = cell(m_outcomes, r, 1);
            // A wholly blank row, such as one just added, is skipped. A row with only a caption
            // stays, as an outcome with a blank probability.
            if (caption.isEmpty() && probability.isEmpty())
                continue;
            TrialOutcome outcome;
            if (!readOutcome(caption, probability, outcome, problem))
                return std::nullopt;
            e.outcomes.push_back(outcome);
        }
        break;
    case 1:
        e.kind = ExperimentKind::Bag;
        e.trials = m_draws->value();
        e.withReplacement = !m_withoutReplacement->isChecked();
        for (int r = 0; r < m_bag->rowCount(); ++r) {
            const QString caption = cell(m_bag, r, 0), count = cell(m_bag, r, 1);
            if (caption.isEmpty() && count.isEmpty())
                continue;
            bool ok = false;
            // "4.5" fails here, and so does an empty count beside a caption. "-2" reads as a whole
            // number and goes on to the check of the whole experiment.
            const int n = count.toInt(&ok);
            if (!ok) {
                problem = tr("The count of %1 is not a whole number.").arg(caption).toStdString();
                return std::nullopt;
            }
            e.bag.push_back({caption.toStdString(), n});
        }
        break;
    case 2:
        e.kind = ExperimentKind::Stages;
        // Each row that is not blank makes one stage, so no number of trials is read on this page.
        e.trials = 0;
        for (int r = 0; r < m_stages->rowCount(); ++r) {
            const QString text = cell(m_stages, r, 0);
            if (text.isEmpty())
                continue;
            std::vector<TrialOutcome> stage;
            for (const QString &part : text.split(QLatin1Char(','))) {
                // Splitting at the last equals sign lets a caption hold one: "x=1=1/2" gives the
                // caption "x=1" and the probability "1/2". With no sign, the whole part is the
                // caption and the probability is blank. A caption cannot hold a comma, which has
                // already split the row.
                const qsizetype equals = part.lastIndexOf(QLatin1Char('='));
                TrialOutcome outcome;
                if (!readOutcome(part.left(equals < 0 ? part.size() : equals).trimmed(),
                                 equals < 0 ? QString() : part.mid(equals + 1).trimmed(), outcome, problem))
                    return std::nullopt;
                stage.push_back(outcome);
            }
            e.stages.push_back(std::move(stage));
        }
        break;
    default:
        // This replaces the whole experiment, so the stop and numbering rules have to be applied
        // after the switch. An index of -1, when no shape is selected, is raised to 0, the first
        // shape.
        e = readyMadeExperiment(readyMadeShapes()[std::size_t(std::max(0, m_shape->currentIndex()))].shape,
                                m_shapeStages->value());
        break;
    }
    // An empty field leaves e.stopAt as the page set it; a caption typed here replaces it. The
    // check box below likewise only switches numbering on.
    if (const QString stop = m_stopAt->text().trimmed(); !stop.isEmpty())
        e.stopAt = {stop.toStdString()};
    if (m_numbered->isChecked())
        e.numbering = CaptionNumbering::PerStage;
    // Checked last, so that the stop and numbering rules are judged together with the rest.
    if (const Sentence refusal = experimentProblem(e); !refusal.empty()) {
        problem = sentenceText(refusal).toStdString();
        return std::nullopt;
    }
    return e;
}

std::optional<Experiment> ExperimentDialog::experiment(std::string *problem) const
{
    std::string text;
    std::optional<Experiment> e = described(text);
    if (e) {
        // Counted before any tree is generated, so one that is too large is refused here and
        // updatePreview() never starts to build it.
        const NodeCount count = countNodes(*e);
        if (!count.fits()) {
            text = sentenceText(tooManyNodesMessage(countText(count).toStdString(), groupSeparator())).toStdString();
            e.reset();
        }
    }
    // Written on success too, as an empty text, so the caller does not keep an earlier message.
    if (problem)
        *problem = text;
    return e;
}

void ExperimentDialog::updatePreview()
{
    // The list's index is compared with the enum's value, so the Bernoulli shape must stand in the
    // list at the position its value gives. Other shapes leave the box disabled.
    m_shapeStages->setEnabled(m_shape->currentIndex() == int(ReadyMadeShape::Bernoulli));
    std::string problem;
    const std::optional<Experiment> e = experiment(&problem);
    m_ok->setEnabled(e.has_value());
    // Cleared before the early returns and the null image below, so a picture of an earlier tree
    // cannot stay on.
    m_preview->clear();
    if (!e) {
        m_info->setText(QString::fromStdString(problem));
        m_preview->setText(tr("No tree"));
        return;
    }
    const NodeCount count = countNodes(*e);
    // experiment() has already turned down a count that does not fit, so only an accepted one is
    // narrowed to int.
    const int nodes = int(count.nodes.get_si());
    m_info->setText(tr("%1 nodes").arg(countText(count)));
    // OK stays enabled: this limit concerns only the preview, and the tree can still be made.
    if (nodes > kMostPreviewNodes) {
        m_preview->setText(tr("%1 nodes: too many to preview").arg(countText(count)));
        return;
    }
    GeneratedTree tree = generateTree(*e, m_tpp);
    // When no size up to the limit frees the labels, the tree is drawn at the size it was
    // generated with.
    if (const auto size = fitSizeToLabels(tree.document, m_tpp, kMostPreviewFit)) {
        tree.document.width = size->width * m_tpp.x;
        tree.document.height = size->height * m_tpp.y;
    }
    const QImage image = printViewImage(tree.document, m_tpp);
    // Taking 8 off each side of 360 x 300 leaves 352 x 292, which keeps the picture inside the
    // label's frame. An image of 800 x 400 is scaled by 0.44 to 352 x 176, its proportions kept.
    if (!image.isNull())
        m_preview->setPixmap(QPixmap::fromImage(image.scaled(kPreviewSize - QSize(8, 8), Qt::KeepAspectRatio,
                                                             Qt::SmoothTransformation)));
}

}  // namespace zkr
