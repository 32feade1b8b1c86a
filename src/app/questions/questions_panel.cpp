/*
 * Shows the working for the probability of event A, or of A given B, and reports the outcomes of A
 * to its listeners. Changes in either chooser, the check box and the document all lead to
 * update(), which reads everything again and keeps no partial result. While the panel is hidden a
 * document change is just noted in m_stale, and the work is done when it is next shown.
 */
#include "app/questions/questions_panel.h"

#include "app/outcomes/outcome_table_model.h"
#include "app/questions/event_chooser.h"
#include "core/analysis/event_probability.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace zkr {

QuestionsPanel::QuestionsPanel(const DiagramDocument &document, std::function<std::vector<int>()> selectedLeaves,
                               QWidget *parent)
    : QDockWidget(tr("Questions"), parent), m_document(document)
{
    setObjectName(QStringLiteral("questionsPanel"));
    auto *body = new QWidget(this);
    auto *layout = new QVBoxLayout(body);
    layout->setContentsMargins(4, 4, 4, 4);
    auto *labelA = new QLabel(tr("Event &A"), body);
    layout->addWidget(labelA);
    m_a = new EventChooser(QStringLiteral("eventA"), selectedLeaves, body);
    labelA->setBuddy(m_a->expressionEdit());
    layout->addWidget(m_a);
    m_given = new QCheckBox(tr("&Given B"), body);
    m_given->setObjectName(QStringLiteral("givenB"));
    layout->addWidget(m_given);
    m_b = new EventChooser(QStringLiteral("eventB"), selectedLeaves, body);
    m_b->setEnabled(false);
    layout->addWidget(m_b);
    m_working = new QPlainTextEdit(body);
    m_working->setObjectName(QStringLiteral("questionsWorking"));
    m_working->setReadOnly(true);
    m_working->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    layout->addWidget(m_working, 1);
    auto *copy = new QPushButton(tr("&Copy Working"), body);
    copy->setObjectName(QStringLiteral("questionsCopy"));
    connect(copy, &QPushButton::clicked, this,
            [this] { QApplication::clipboard()->setText(m_working->toPlainText()); });
    layout->addWidget(copy);
    setWidget(body);

    // Changes that come from chooser A count as chosen, including one made by its clear(); those
    // of B, the check box and the document do not.
    connect(m_a, &EventChooser::changed, this, [this] { update(true); });
    connect(m_b, &EventChooser::changed, this, [this] { update(false); });
    connect(m_given, &QCheckBox::toggled, this, [this](bool given) {
        m_b->setEnabled(given);
        // Ticked to be filled in.
        if (given)
            m_b->expressionEdit()->setFocus(Qt::OtherFocusReason);
        update(false);
    });
    // documentChanged() tests visibility itself, and clears the mark once it has done the work.
    connect(this, &QDockWidget::visibilityChanged, this, [this](bool visible) {
        if (visible && m_stale)
            documentChanged();
    });
    // Makes the first showing fill the caption lists, which are empty until then.
    m_stale = true;
}

void QuestionsPanel::documentChanged()
{
    if (!isVisible()) {
        m_stale = true;
        return;
    }
    m_stale = false;
    // Both choosers follow the document before the closing update(), which is needed because they
    // normally emit nothing here.
    m_a->documentChanged(m_document);
    m_b->documentChanged(m_document);
    update(false);
}

void QuestionsPanel::documentReplaced()
{
    // Node numbers of the old document mean nothing in the new one, so rows must go before the
    // choosers follow it. Unticking B first keeps it out of the updates that the two clears set
    // off.
    m_given->setChecked(false);
    m_a->clear();
    m_b->clear();
    documentChanged();
}

QString QuestionsPanel::workingText() const
{
    return m_working->toPlainText();
}

void QuestionsPanel::update(bool chosen)
{
    const std::string separator = localDecimalSeparator();
    const std::optional<OutcomeEvent> a = m_a->event(m_document);
    const QString errorA = m_a->error(m_document);
    const bool given = m_given->isChecked();
    // While B is not ticked its chooser is not read, so an unreadable B does not hide the result
    // for A.
    const std::optional<OutcomeEvent> b = given ? m_b->event(m_document) : std::nullopt;
    const QString errorB = given ? m_b->error(m_document) : QString();
    QString text;
    // The order of the cases matters: errors come first, then a missing event, so a and b are
    // known to be set where they are dereferenced.
    if (!errorA.isEmpty() || !errorB.isEmpty()) {
        text = (errorA.isEmpty() ? QString() : tr("A: ") + errorA + QLatin1Char('\n')) +
               (errorB.isEmpty() ? QString() : tr("B: ") + errorB + QLatin1Char('\n'));
    } else if (!a) {
        text = tr("Choose captions or rows for event A.");
    } else if (given && !b) {
        text = tr("Choose captions or rows for the condition B.");
    } else if (given) {
        text = QString::fromStdString(conditionalText(conditionalWorking(m_document, *a, *b), m_a->name().toStdString(),
                                                      m_b->name().toStdString(), separator));
    } else {
        // The zkr:: is needed, as the member workingText() hides the free function of that name.
        text = QString::fromStdString(zkr::workingText(eventWorking(m_document, *a), m_a->name().toStdString(), separator));
    }
    m_working->setPlainText(text.trimmed());
    // An expression with an unknown caption gives both an error and an event, so both are tested;
    // listeners then get an empty event.
    m_outcomesOfA = errorA.isEmpty() && a ? *a : OutcomeEvent{};
    emit eventAChanged(m_outcomesOfA);
    if (chosen)
        emit eventAChosen(m_outcomesOfA);
}

}  // namespace zkr
