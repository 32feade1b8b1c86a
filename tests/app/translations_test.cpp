#include "app/translations.h"

#include "app/experiment/experiment_dialog.h"
#include "app/shellui/menu_tree.h"
#include "app/windows/frm_about.h"
#include "app/windows/frm_get_start.h"
#include "app/windows/getting_started_page.h"
#include "app/windows/splash_picture.h"
#include "controls/menu/keyed_menu.h"
#include "fake_menu_item_states.h"
#include "memory_settings_store.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QStyle>
#include <QTest>
#include <QCoreApplication>
#include <QMainWindow>
#include <QRegularExpression>
#include <QTextDocumentFragment>
#include <QTranslator>

#include <gtest/gtest.h>

namespace zkr {
namespace {

// Removes every translator installed during one test, so the next starts English again.
class Translations : public testing::Test {
protected:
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
    EXPECT_TRUE(installTranslations(*qApp, folder, QLocale(QLocale::German, QLocale::Germany)).startsWith(QLatin1String("de")));
    EXPECT_EQ(QCoreApplication::translate("zkr::MenuTree", "&File"), QStringLiteral("&Datei"));
    EXPECT_EQ(QCoreApplication::translate("zkr::NodeMenu", "&Add Node"), QStringLiteral("Knoten &hinzufügen"));
    // Qt's own: the text boxes' context menu.
    EXPECT_NE(QCoreApplication::translate("QLineEdit", "&Undo"), QStringLiteral("&Undo"));
}

TEST_F(Translations, ALanguageWithoutATranslationKeepsTheEnglishTexts)
{
    EXPECT_EQ(installTranslations(*qApp, folder, QLocale(QLocale::Swahili, QLocale::Kenya)), QString());
    EXPECT_EQ(QCoreApplication::translate("zkr::MenuTree", "&File"), QStringLiteral("&File"));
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
    EXPECT_EQ(newItem->text().section(QLatin1Char('\t'), 1), QStringLiteral("Strg+N"));
    EXPECT_EQ(newItem->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));
    for (const MenuTreeRow &row : menuTreeRows()) {
        QAction *action = menu.action(menu.indexForKey(QString::fromLatin1(row.key)));
        ASSERT_NE(action, nullptr) << row.key;
        const QString english = QString::fromUtf8(row.caption);
        if (!english.contains(QLatin1Char('\t')))
            continue;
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
        if (!label->isVisible() || label->text().isEmpty() || !label->pixmap().isNull())
            continue;
        const QRect room = label->contentsRect();
        QString text = label->textFormat() == Qt::RichText ? QTextDocumentFragment::fromHtml(label->text()).toPlainText()
                                                            : label->text();
        if (label->buddy())
            text.remove(QRegularExpression(QStringLiteral("&(?!&)")));  // the access key's mark
        const QRect needed = label->fontMetrics().boundingRect(room, int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0), text);
        if (needed.width() > room.width() || needed.height() > room.height())
            clipped << text;
    }
    for (QAbstractButton *button : window.findChildren<QAbstractButton *>()) {
        if (!button->isVisible() || button->text().isEmpty())
            continue;
        int room = button->width();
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
        if (QByteArray(context) != "zkr::MenuTree")
            return {};
        return QStringLiteral("X ") + QString::fromUtf8(source).replace(QLatin1String("Ctrl+"), QLatin1String("Alt+"));
    }
};

TEST_F(Translations, MenuKeysAndShortcutsStayWhateverTheTranslationSays)
{
    QCoreApplication::installTranslator(new ShortcutChangingTranslator);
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
        if (english.contains(QLatin1Char('\t')))
            EXPECT_EQ(action->shortcut().toString(), english.section(QLatin1Char('\t'), 1)) << row.key;
    }
}

}  // namespace
}  // namespace zkr
