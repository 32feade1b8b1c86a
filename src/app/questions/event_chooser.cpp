/*
 * Lets the user build one event, held in one of two forms: an expression in the text field, or a
 * list of leaves in m_rows, which takes precedence while it is set. The buttons, typing and
 * clear() all end in changed(), after which the owner asks event(), error() and name(). These keep
 * no parsed copy but read the text anew each time. When code sets the text it raises m_settingText
 * around the call, so that the field's own signal neither drops the rows nor announces the change
 * twice.
 */
#include "app/questions/event_chooser.h"

#include "core/model/outcome_table.h"
#include "view/sentence_text.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace zkr {

EventChooser::EventChooser(const QString &objectPrefix, SelectedLeaves selectedLeaves, QWidget *parent)
    : QWidget(parent), m_selectedLeaves(std::move(selectedLeaves))
{
    // The grid has four columns: the expression on top, then the two lists at two columns each,
    // the four joining buttons, and last "not" beside the wide rows button.
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    m_expression = new QLineEdit(this);
    m_expression->setObjectName(objectPrefix + QStringLiteral("Expression"));
    m_expression->setPlaceholderText(tr("Captions with and, or, not"));
    m_expression->setClearButtonEnabled(true);
    grid->addWidget(m_expression, 0, 0, 1, 4);

    m_caption = new QComboBox(this);
    m_caption->setObjectName(objectPrefix + QStringLiteral("Caption"));
    m_caption->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_level = new QComboBox(this);
    m_level->setObjectName(objectPrefix + QStringLiteral("Level"));
    m_level->addItem(tr("any level"), 0);
    grid->addWidget(m_caption, 1, 0, 1, 2);
    grid->addWidget(m_level, 1, 2, 1, 2);

    // QT_TRANSLATE_NOOP marks the labels for translation and tr() looks them up below. The keyword
    // stays in English because it becomes part of the expression that is parsed; an empty one
    // replaces what is there.
    const struct {
        const char *text;
        const char *name;
        QString keyword;
    } buttons[] = {{QT_TRANSLATE_NOOP("zkr::EventChooser", "Choose"), "Choose", {}},
                   {QT_TRANSLATE_NOOP("zkr::EventChooser", "and"), "And", QStringLiteral("and")},
                   {QT_TRANSLATE_NOOP("zkr::EventChooser", "or"), "Or", QStringLiteral("or")},
                   {QT_TRANSLATE_NOOP("zkr::EventChooser", "and not"), "AndNot", QStringLiteral("and not")}};
    int column = 0;
    for (const auto &b : buttons) {
        auto *button = new QPushButton(tr(b.text), this);
        button->setObjectName(objectPrefix + QString::fromLatin1(b.name));
        button->setAutoDefault(false);
        // The keyword is captured by value, since the array is gone when the button is clicked.
        connect(button, &QPushButton::clicked, this, [this, keyword = b.keyword] { join(keyword); });
        grid->addWidget(button, 2, column++);
    }
    auto *negate = new QPushButton(tr("not"), this);
    negate->setObjectName(objectPrefix + QStringLiteral("Not"));
    negate->setToolTip(tr("Every outcome but these"));
    negate->setAutoDefault(false);
    connect(negate, &QPushButton::clicked, this, &EventChooser::negate);
    grid->addWidget(negate, 3, 0);
    auto *rows = new QPushButton(tr("Use Selected Rows"), this);
    rows->setObjectName(objectPrefix + QStringLiteral("Rows"));
    rows->setToolTip(tr("The outcomes selected in the outcome table"));
    rows->setAutoDefault(false);
    connect(rows, &QPushButton::clicked, this, &EventChooser::useSelectedRows);
    grid->addWidget(rows, 3, 1, 1, 3);

    // Setting the text from code comes through here too; without the test, useSelectedRows() would
    // lose its rows as soon as it showed their count.
    connect(m_expression, &QLineEdit::textChanged, this, [this] {
        if (m_settingText)
            return;
        m_rows.reset();  // typing makes it an expression again
        emit changed();
    });
}

void EventChooser::documentChanged(const DiagramDocument &document)
{
    // Clearing the lists loses their choice, so caption and level are noted first and looked up
    // again. If the level was 3 and the tree now has depth 2, findData gives -1 and max makes it
    // 0, "any level".
    const QString caption = m_caption->currentText();
    const int level = m_level->currentData().toInt();
    m_caption->clear();
    for (const std::string &text : captionsOf(document))
        m_caption->addItem(QString::fromStdString(text));
    m_caption->setCurrentIndex(std::max(0, m_caption->findText(caption, Qt::MatchExactly)));
    m_level->clear();
    m_level->addItem(tr("any level"), 0);
    for (int d = 1; d <= realDepth(document); ++d)
        m_level->addItem(tr("level %1").arg(d), d);
    m_level->setCurrentIndex(std::max(0, m_level->findData(level)));

    if (!m_rows)
        return;
    // Rows stay while their outcomes do.
    std::vector<int> kept;
    // Walking the document's leaves, not the old rows, keeps the result in the order of the
    // document. Rows 4, 7 and 9 become 4 and 9 when leaf 7 is gone.
    for (int leaf : realLeaves(document)) {
        if (std::find(m_rows->begin(), m_rows->end(), leaf) != m_rows->end())
            kept.push_back(leaf);
    }
    m_rows = std::move(kept);
    // An event of rows is not left with an empty list. This is also the one way this method emits
    // changed(); otherwise the caller has to read the event again itself.
    if (m_rows->empty())
        clear();
}

void EventChooser::clear()
{
    // The rows go first, so a listener to changed() finds the event empty. The signal comes even
    // if it was empty before.
    m_rows.reset();
    m_settingText = true;
    m_expression->clear();
    m_settingText = false;
    emit changed();
}

bool EventChooser::isEmpty() const
{
    return !m_rows && m_expression->text().trimmed().isEmpty();
}

std::optional<OutcomeEvent> EventChooser::event(const DiagramDocument &document) const
{
    // The rows are returned without a check against the document, so documentChanged() has to run
    // after an edit before this is asked.
    if (m_rows)
        return *m_rows;
    if (isEmpty())
        return std::nullopt;
    const ParsedExpression parsed = parseEventExpression(m_expression->text().toStdString());
    if (!parsed.expression)
        return std::nullopt;
    // An expression that names a caption missing from the tree is still evaluated; error() is what
    // reports it, so a caller needs to look at both.
    return evaluate(document, *parsed.expression);
}

QString EventChooser::error(const DiagramDocument &document) const
{
    if (m_rows || isEmpty())
        return {};
    const ParsedExpression parsed = parseEventExpression(m_expression->text().toStdString());
    if (!parsed.expression)
        return sentenceText(parsed.error);
    // The first caption not found is the one reported. A level of 0 stands for any level and adds
    // nothing to the message.
    for (const CaptionChoice &choice : captionChoices(*parsed.expression)) {
        if (!captionInTree(document, choice))
            return tr("There is no caption \"%1\" in the tree").arg(QString::fromStdString(choice.caption)) +
                   (choice.level > 0 ? tr(" at level %1").arg(choice.level) : QString());
    }
    return {};
}

QString EventChooser::name() const
{
    if (m_rows)
        return tr("selected rows");
    // A readable expression is written out again from its parsed form, so the name may differ in
    // spelling from the typed text; an unreadable one is given as typed.
    const ParsedExpression parsed = parseEventExpression(m_expression->text().toStdString());
    return parsed.expression ? QString::fromStdString(expressionText(*parsed.expression)) : m_expression->text();
}

void EventChooser::chooseCaption(const QString &caption, int level, const QString &joinWith)
{
    const std::string term = expressionText(captionTerm({caption.toStdString(), level}));
    QString text = QString::fromStdString(term);
    const ParsedExpression current = parseEventExpression(m_expression->text().toStdString());
    // The new term replaces the whole content when there is no keyword, when rows are in use, or
    // when the text there cannot be read.
    if (!joinWith.isEmpty() && !m_rows && current.expression) {
        // What is there stays one operand, whatever binds tighter inside it.
        const std::string left = expressionText(*current.expression);
        // With "a or b" there, joining c by "and" gives "(a or b) and c"; unbracketed, the "and"
        // would take b alone. Joining by "or" gives "a or b or c", which needs no brackets.
        const bool bracket = joinWith != QLatin1String("or") &&
                             current.expression->kind == EventExpression::Kind::Or;
        text = (bracket ? QStringLiteral("(%1)") : QStringLiteral("%1")).arg(QString::fromStdString(left)) +
               QLatin1Char(' ') + joinWith + QLatin1Char(' ') + text;
    }
    m_rows.reset();
    m_settingText = true;
    m_expression->setText(text);
    m_settingText = false;
    emit changed();
}

void EventChooser::join(const QString &keyword)
{
    // The index is -1 while the list is empty, as in a tree without captions.
    if (m_caption->currentIndex() < 0)
        return;
    chooseCaption(m_caption->currentText(), m_level->currentData().toInt(), keyword);
}

void EventChooser::negate()
{
    const ParsedExpression current = parseEventExpression(m_expression->text().toStdString());
    // While rows are in use the text is a label such as "selected rows (3)" and no expression, so
    // it must not be negated even if it could be parsed.
    if (m_rows || !current.expression)
        return;
    m_settingText = true;
    m_expression->setText(QString::fromStdString(expressionText(notOf(std::move(*current.expression)))));
    m_settingText = false;
    emit changed();
}

void EventChooser::useSelectedRows()
{
    // No callback and an empty selection are treated alike: both clear the event, so m_rows is not
    // set to an empty list.
    std::vector<int> leaves = m_selectedLeaves ? m_selectedLeaves() : std::vector<int>{};
    if (leaves.empty()) {
        clear();
        return;
    }
    m_rows = std::move(leaves);
    m_settingText = true;
    m_expression->setText(tr("selected rows (%1)").arg(m_rows->size()));
    m_settingText = false;
    emit changed();
}

}  // namespace zkr
