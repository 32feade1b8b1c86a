/*
 * Checks the installed translations through the texts that real menus, dialogs and pictures end up
 * with. A test installs the German texts, or a translator of its own, and builds its windows
 * afterwards, because they take their texts when they are made. Helper functions collect what a
 * window shows and return the offending texts, so an empty result means a pass and a failure names
 * the culprits. The fixture's clean-up takes out the translators parented to the application,
 * which one test also calls midway to get back to English.
 */
#include "app/translations.h"

#include "app/experiment/experiment_dialog.h"
#include "app/questions/questions_panel.h"
#include "app/shellui/menu_tree.h"
#include "app/windows/frm_about.h"
#include "app/windows/frm_get_start.h"
#include "app/windows/getting_started_page.h"
#include "app/windows/splash_picture.h"
#include "controls/menu/keyed_menu.h"
#include "core/model/default_document.h"
#include "fake_menu_item_states.h"
#include "memory_settings_store.h"
#include "view/label_speech.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStyle>
#include <QTableWidget>
#include <QTest>
#include <QTextDocumentFragment>
#include <QTranslator>

#include <functional>
#include <map>
#include <memory>

#include <gtest/gtest.h>

namespace zkr {
namespace {

// Removes every translator installed during one test, so the next starts English again.
class Translations : public testing::Test {
protected:
    // Translators are found through their parent, the application object. findChildren hands back
    // a list of its own, so deleting the children inside the loop does not disturb the iteration.
    void TearDown() override
    {
        for (QTranslator *t : qApp->findChildren<QTranslator *>()) {
            QCoreApplication::removeTranslator(t);
            delete t;
        }
    }
    const QString folder = QStringLiteral(ZKR_BUILT_TRANSLATIONS);
};

TEST_F(Translations, GermanLoadsTheProgramsAndQtsOwnTexts)
{
    // Only the start of the returned name is checked, so both a plain "de" and a name with a
    // country after it pass.
    EXPECT_TRUE(installTranslations(*qApp, folder, QLocale(QLocale::German, QLocale::Germany)).startsWith(QLatin1String("de")));
    EXPECT_EQ(QCoreApplication::translate("zkr::MenuTree", "&File"), QStringLiteral("&Datei"));
    EXPECT_EQ(QCoreApplication::translate("zkr::NodeMenu", "&Add Node"), QStringLiteral("Knoten &hinzufügen"));
    // Qt's own: the text boxes' context menu.
    EXPECT_NE(QCoreApplication::translate("QLineEdit", "&Undo"), QStringLiteral("&Undo"));
}

TEST_F(Translations, ALanguageWithoutATranslationKeepsTheEnglishTexts)
{
    // An empty name is the sign that nothing was installed; the lookup after it shows that the
    // source text then comes through unchanged.
    EXPECT_EQ(installTranslations(*qApp, folder, QLocale(QLocale::Swahili, QLocale::Kenya)), QString());
    EXPECT_EQ(QCoreApplication::translate("zkr::MenuTree", "&File"), QStringLiteral("&File"));
    // Here the language has a translation but the folder does not exist, so missing files are
    // covered as well as a missing language.
    EXPECT_EQ(installTranslations(*qApp, QStringLiteral("/nonexistent"), QLocale(QLocale::German)), QString());
    EXPECT_EQ(QCoreApplication::translate("zkr::MenuTree", "&File"), QStringLiteral("&File"));
}

TEST_F(Translations, GermanMenusShowTheDesktopsKeyNamesAndKeepTheSameKeys)
{
    ASSERT_FALSE(installTranslations(*qApp, folder, QLocale(QLocale::German, QLocale::Germany)).isEmpty());
    QMainWindow window;
    KeyedMenu menu;
    menu.attach(&window);
    ASSERT_TRUE(buildMenuTree(menu, false));
    QAction *newItem = menu.action(menu.indexForKey(QStringLiteral("mnuNew")));
    ASSERT_NE(newItem, nullptr);
    // The caption holds the entry's name, a tab and the key's name. Section 1 is what follows the
    // tab, which is only display text; the shortcut itself is compared separately below.
    EXPECT_EQ(newItem->text().section(QLatin1Char('\t'), 1), QStringLiteral("Strg+N"));
    EXPECT_EQ(newItem->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));
    for (const MenuTreeRow &row : menuTreeRows()) {
        QAction *action = menu.action(menu.indexForKey(QString::fromLatin1(row.key)));
        ASSERT_NE(action, nullptr) << row.key;
        const QString english = QString::fromUtf8(row.caption);
        if (!english.contains(QLatin1Char('\t')))
            continue;
        // The English caption is the source of the key: "Ctrl+N" is parsed as portable text, which
        // no translation affects, and then written out as native text, which gives "Strg+N" under
        // the German texts.
        const QKeySequence key = QKeySequence::fromString(english.section(QLatin1Char('\t'), 1), QKeySequence::PortableText);
        EXPECT_EQ(action->shortcut(), key) << row.key;
        EXPECT_EQ(action->text().section(QLatin1Char('\t'), 1), key.toString(QKeySequence::NativeText)) << row.key;
        EXPECT_FALSE(action->text().contains(QLatin1String("Ctrl"))) << row.key;
    }
}

// The texts of a window's labels and buttons that their controls cut off or elide.
QStringList clippedTexts(QWidget &window)
{
    QStringList clipped;
    for (QLabel *label : window.findChildren<QLabel *>()) {
        // Hidden labels have no settled layout to measure, and a label that holds a picture has no
        // text to cut off.
        if (!label->isVisible() || label->text().isEmpty() || !label->pixmap().isNull())
            continue;
        const QRect room = label->contentsRect();
        // Markup would be measured as if it were words, so rich text is reduced to what the reader
        // sees.
        QString text = label->textFormat() == Qt::RichText ? QTextDocumentFragment::fromHtml(label->text()).toPlainText()
                                                            : label->text();
        // Only a label with a buddy treats an ampersand as a mark. The pattern drops an ampersand
        // that no other follows, so "&Name" becomes "Name" and "&&" becomes a single "&".
        if (label->buddy())
            text.remove(QRegularExpression(QStringLiteral("&(?!&)")));  // the access key's mark
        // The text is laid out within the label's own rectangle. With wrapping on, a text that is
        // too long shows up as too much height; without it, as too much width.
        const QRect needed = label->fontMetrics().boundingRect(room, int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0), text);
        if (needed.width() > room.width() || needed.height() > room.height())
            clipped << text;
    }
    for (QAbstractButton *button : window.findChildren<QAbstractButton *>()) {
        if (!button->isVisible() || button->text().isEmpty())
            continue;
        int room = button->width();
        // A check box shares its width with the indicator and the gap after it, so both come off
        // before the text is compared.
        if (qobject_cast<QCheckBox *>(button))
            room -= button->style()->pixelMetric(QStyle::PM_IndicatorWidth) + button->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing);
        QString text = button->text();
        text.remove(QLatin1Char('&'));
        if (button->fontMetrics().horizontalAdvance(text) > room)
            clipped << text;
    }
    return clipped;
}

TEST_F(Translations, EveryGermanWindowAndPictureShowsItsTextsWhole)
{
    ASSERT_FALSE(installTranslations(*qApp, folder, QLocale(QLocale::German, QLocale::Germany)).isEmpty());
    QStringList clipped;
    // The two pictures paint their texts themselves and have no child widgets to search, so they
    // add whatever does not fit to the list passed in.
    gettingStartedPage(1.0, &clipped);
    splashPicture(QStringLiteral("1.0.0"), {}, 1.0, &clipped);
    EXPECT_TRUE(clipped.isEmpty()) << "in the pictures: " << clipped.join(QStringLiteral(" | ")).toStdString();

    test::MemorySettingsStore settings;
    test::FakeMenuItemStates menu;
    menu.addItem("mnuViewGetStart", true);
    FrmGetStart start(settings, menu, {});
    AppState state;
    FrmAbout about(state, AboutMode::About);
    ExperimentDialog experiment(TwipsPerPixel{15, 15});
    for (QWidget *window : {static_cast<QWidget *>(&start), static_cast<QWidget *>(&about),
                            static_cast<QWidget *>(&experiment)}) {
        // The window has to be shown before it is measured: clippedTexts skips invisible controls,
        // so a hidden window would give an empty list and pass without being looked at.
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        const QStringList cut = clippedTexts(*window);
        EXPECT_TRUE(cut.isEmpty()) << window->objectName().toStdString() << ": " << cut.join(QStringLiteral(" | ")).toStdString();
    }
}

// A translation that also changes what follows the tab.
class ShortcutChangingTranslator : public QTranslator {
public:
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        // A null string tells Qt that this translator has no text for the source, so contexts
        // other than the menu's keep their wording.
        if (QByteArray(context) != "zkr::MenuTree")
            return {};
        // Turns "&New\tCtrl+N" into "X &New\tAlt+N": the X proves that the translation was used,
        // and the Alt must not reach the menu.
        return QStringLiteral("X ") + QString::fromUtf8(source).replace(QLatin1String("Ctrl+"), QLatin1String("Alt+"));
    }
};

TEST_F(Translations, MenuKeysAndShortcutsStayWhateverTheTranslationSays)
{
    QCoreApplication::installTranslator(new ShortcutChangingTranslator);
    // The name comes from the translation, but what follows the tab comes from the English source.
    EXPECT_EQ(translatedMenuCaption("&New\tCtrl+N"), QStringLiteral("X &New\tCtrl+N"));
    EXPECT_EQ(translatedMenuCaption("&Captions"), QStringLiteral("X &Captions"));

    QMainWindow window;
    KeyedMenu menu;
    menu.attach(&window);
    ASSERT_TRUE(buildMenuTree(menu, false));
    for (const MenuTreeRow &row : menuTreeRows()) {
        QAction *action = menu.action(menu.indexForKey(QString::fromLatin1(row.key)));
        ASSERT_NE(action, nullptr) << row.key;
        const QString english = QString::fromUtf8(row.caption);
        // Without a format argument, toString gives portable text, the same form the English
        // captions are written in.
        if (english.contains(QLatin1Char('\t')))
            EXPECT_EQ(action->shortcut().toString(), english.section(QLatin1Char('\t'), 1)) << row.key;
    }
}

// The access letters that two entries share, as "letter: first, second", among the texts.
std::string sharedAccessLetters(const QStringList &texts)
{
    std::map<QChar, QString> seen;
    std::string shared;
    for (const QString &text : texts) {
        // A doubled ampersand is a literal one, not a mark. It is replaced by two characters so
        // that positions still fit the original text: in "A && &B" the mark is found at 5 and the
        // letter B is read at 6.
        const qsizetype at = QString(text).replace(QLatin1String("&&"), QLatin1String("__")).indexOf(QLatin1Char('&'));
        // Entries without a mark, or with one at the very end, have no access letter and cannot
        // clash.
        if (at < 0 || at + 1 >= text.size())
            continue;
        // Access keys ignore case, so "&Datei" and "&drucken" would clash on the letter d.
        const QChar letter = text.at(at + 1).toLower();
        if (seen.count(letter))
            shared += QString(letter).toStdString() + ": " + seen[letter].toStdString() + ", " + text.toStdString() + "; ";
        else
            seen[letter] = text;
    }
    return shared;
}

TEST_F(Translations, EveryGermanMenuGivesEachEntryItsOwnAccessLetter)
{
    installTranslations(*qApp, folder, QLocale(QLocale::German, QLocale::Germany));
    QMainWindow window;
    KeyedMenu menu;
    menu.attach(&window);
    ASSERT_TRUE(buildMenuTree(menu, false));
    // The captions of each menu, by the number of the item they hang under (0: the menu bar).
    std::map<int, QStringList> menus;
    // Item numbers start at 1 and run without gaps, so the first invalid number ends the menu
    // tree.
    for (int index = 1; menu.isValidIndex(index); ++index) {
        // Separators carry "-" as their caption and take no access letter.
        if (menu.caption(index) != QLatin1String("-"))
            menus[menu.itemParent(index)] << menu.caption(index);
    }
    // Guards the loop below, which would pass without checking anything if no menus had been
    // collected.
    EXPECT_GE(menus.size(), 5u);
    for (const auto &[parent, captions] : menus)
        EXPECT_EQ(sharedAccessLetters(captions), "") << (parent ? menu.caption(parent).toStdString() : "the menu bar");
}

// Every text a window shows a reader: captions, items, headers, cells, hints and its title.
QStringList shownTexts(const QWidget &window)
{
    QStringList texts{window.windowTitle()};
    for (const QLabel *label : window.findChildren<QLabel *>())
        texts << label->text();
    for (const QAbstractButton *button : window.findChildren<QAbstractButton *>())
        texts << button->text() << button->toolTip();
    for (const QLineEdit *edit : window.findChildren<QLineEdit *>())
        texts << edit->placeholderText();
    for (const QComboBox *box : window.findChildren<QComboBox *>()) {
        for (int i = 0; i < box->count(); ++i)
            texts << box->itemText(i);
    }
    for (const QTableWidget *table : window.findChildren<QTableWidget *>()) {
        for (int c = 0; c < table->columnCount(); ++c) {
            texts << table->model()->headerData(c, Qt::Horizontal).toString();
            // A cell that was never given an item returns null and counts as an empty text.
            for (int r = 0; r < table->rowCount(); ++r)
                texts << (table->item(r, c) ? table->item(r, c)->text() : QString());
        }
    }
    return texts;
}

// The words of the English window that the German one still shows. The event keywords stay:
// they are what the expression is written in.
std::string untranslatedWords(const std::function<std::unique_ptr<QWidget>()> &make, const QString &folder)
{
    // Runs of three or more unaccented letters count as words. An umlaut splits a German word, so
    // "hinzufügen" yields "hinzuf" and "gen"; such pieces matter only if the English window shows
    // the same piece.
    const QRegularExpression word(QStringLiteral("[A-Za-z]{3,}"));
    QSet<QString> english;
    // The English words must be gathered before the translator goes in, so the caller has to start
    // with no translation installed. Each window lives only until its texts have been copied out.
    for (const QString &text : shownTexts(*make())) {
        for (const auto &m : word.globalMatch(QString(text).remove(QLatin1Char('&'))))
            english.insert(m.captured());
    }
    // With no English words to look for, the German pass could find nothing and would succeed
    // without meaning.
    EXPECT_FALSE(english.isEmpty());
    installTranslations(*qApp, folder, QLocale(QLocale::German, QLocale::Germany));
    QStringList left;
    // The comparison is exact, case included, so a word that is right in both languages has to be
    // listed here or it is reported.
    const QSet<QString> kept{QStringLiteral("and"), QStringLiteral("not"), QStringLiteral("Experiment")};
    for (const QString &text : shownTexts(*make())) {
        for (const auto &m : word.globalMatch(QString(text).remove(QLatin1Char('&')))) {
            if (english.contains(m.captured()) && !kept.contains(m.captured()))
                left << m.captured() + QStringLiteral(" in \"") + text + QLatin1Char('"');
        }
    }
    return left.join(QStringLiteral("; ")).toStdString();
}

TEST_F(Translations, TheExperimentDialogAndTheQuestionsPanelShowNoEnglishWordInGerman)
{
    const auto experiment = [] { return std::unique_ptr<QWidget>(new ExperimentDialog(TwipsPerPixel{})); };
    EXPECT_EQ(untranslatedWords(experiment, folder), "");
    // Takes the German texts out again, since the second call must also build its first window in
    // English. The fixture runs the same clean-up once more after the test.
    TearDown();
    const DiagramDocument document = defaultDocument(15, 15);
    const auto questions = [&] {
        return std::unique_ptr<QWidget>(new QuestionsPanel(document, [] { return std::vector<int>{}; }));
    };
    EXPECT_EQ(untranslatedWords(questions, folder), "");
}

TEST_F(Translations, EachGermanPageOfNewFromExperimentGivesEachFieldItsOwnAccessLetter)
{
    installTranslations(*qApp, folder, QLocale(QLocale::German, QLocale::Germany));
    ExperimentDialog dialog{TwipsPerPixel{}};
    auto *pages = dialog.findChild<QStackedWidget *>();
    ASSERT_NE(pages, nullptr);
    for (int page = 0; page < pages->count(); ++page) {
        pages->setCurrentIndex(page);
        QStringList texts;
        for (const QLabel *label : dialog.findChildren<QLabel *>()) {
            // The dialog is never shown, so isVisible would be false throughout. isVisibleTo asks
            // whether a control would appear if the dialog did, which leaves out the pages the
            // stack has hidden.
            if (label->isVisibleTo(&dialog))
                texts << label->text();
        }
        for (const QAbstractButton *button : dialog.findChildren<QAbstractButton *>()) {
            if (button->isVisibleTo(&dialog))
                texts << button->text();
        }
        // A page with hardly any texts could not show a clash, so a minimum makes sure that the
        // search found the controls.
        EXPECT_GE(texts.size(), 5) << page;
        EXPECT_EQ(sharedAccessLetters(texts), "") << page;
    }
}

TEST_F(Translations, CoreSentencesShowInGermanWithTheirValuesInPlace)
{
    installTranslations(*qApp, folder, QLocale(QLocale::German, QLocale::Germany));
    ExperimentDialog dialog{TwipsPerPixel{}};
    auto *stop = dialog.findChild<QLineEdit *>(QStringLiteral("stopAt"));
    ASSERT_NE(stop, nullptr);
    // The outcome's name looks like a place marker on purpose: it must come out as typed and not
    // be filled in with another value.
    stop->setText(QStringLiteral("%2 Sechs"));
    std::string problem;
    EXPECT_FALSE(dialog.experiment(&problem));
    EXPECT_EQ(QString::fromStdString(problem),
              QStringLiteral("Kein Ergebnis heißt „%2 Sechs“, also kann dort kein Pfad enden."));
    // Counts are grouped the German way: 2^16 - 2 nodes for 15 coin tosses.
    stop->clear();
    auto *trials = dialog.findChild<QSpinBox *>(QStringLiteral("trialsCount"));
    ASSERT_NE(trials, nullptr);
    // Each toss doubles the branches, so the sum runs 2 + 4 + ... + 32,768 = 65,534, beyond the
    // limit of 32,767.
    trials->setValue(15);
    EXPECT_FALSE(dialog.experiment(&problem));
    EXPECT_EQ(QString::fromStdString(problem),
              QStringLiteral("Der Baum bräuchte 65.534 Knoten; ein Diagramm fasst höchstens 32.767."));
}

TEST_F(Translations, ScreenReadersHearTheCountsInGerman)
{
    installTranslations(*qApp, folder, QLocale(QLocale::German, QLocale::Germany));
    // The star that marks a count as not whole is left out of the spoken text, and the number
    // keeps its decimal point.
    EXPECT_EQ(countSpeech(QStringLiteral("49.5*"), QStringLiteral("1000")), QStringLiteral(", 49.5 von 1000 Fällen"));
    DiagramDocument doc = defaultDocument(15, 15);
    // Node 1 is named by its caption, while node 0, the root, gets the general wording for all
    // cases.
    doc.node(1).caption = "Krank";
    EXPECT_EQ(countBoxName(doc, 1), QStringLiteral("Anzahl bei Krank"));
    EXPECT_EQ(countBoxName(doc, 0), QStringLiteral("Anzahl der Fälle"));
}

}  // namespace
}  // namespace zkr
