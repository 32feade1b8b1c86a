/*
 * Runs the help viewer on the built help file and checks its lookup path, contents, index, search
 * and pages, then tries a pipe and a missing file. The Help tests share one window made for the
 * whole suite, so a page opened in one test is still showing in the next. The engine fills its
 * contents, index and search data in the background, so the tests wait for rows or for a finished
 * signal before they read results.
 */
#include "app/windows/help_browser.h"
#include "app/windows/help_file.h"
#include "app/windows/help_window.h"
#include "test_env.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHelpContentModel>
#include <QHelpContentWidget>
#include <QHelpEngine>
#include <QHelpIndexModel>
#include <QHelpSearchEngine>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace zkr {
namespace {

const QString kBuiltHelp = QStringLiteral(ZKR_BUILT_HELP_FILE);

// The file is added in steps. With no copy present the answer is still the path beside the
// program, with one under share it is that one, and with both the one beside the program wins.
TEST(HelpFilePath, NextToTheProgramThenInstalledThenTheFirstPlace)
{
    const QString root = QString::fromStdString(test::sandboxFolder()) + QStringLiteral("/prefix");
    const QString bin = root + QStringLiteral("/bin");
    const QString share = root + QStringLiteral("/share/zelkora");
    QDir().mkpath(bin);
    QDir().mkpath(share);
    EXPECT_EQ(helpFilePath(bin.toStdString()), bin + QStringLiteral("/zkrhelp.qch"));
    QFile::copy(kBuiltHelp, share + QStringLiteral("/zkrhelp.qch"));
    EXPECT_EQ(helpFilePath(bin.toStdString()), share + QStringLiteral("/zkrhelp.qch"));
    QFile::copy(kBuiltHelp, bin + QStringLiteral("/zkrhelp.qch"));
    EXPECT_EQ(helpFilePath(bin.toStdString()), bin + QStringLiteral("/zkrhelp.qch"));
}

class Help : public testing::Test {
protected:
    // The window is created here and not in the static initialiser because a widget needs an
    // existing QApplication.
    static void SetUpTestSuite() { window = new HelpWindow(kBuiltHelp); }
    static void TearDownTestSuite()
    {
        delete window;
        window = nullptr;
    }
    static HelpWindow *window;
};
HelpWindow *Help::window = nullptr;

// Reads the page shown right after construction, so it has to run before the tests that move the
// shared window to another page. GoogleTest keeps declaration order unless shuffling is turned on.
TEST_F(Help, OpensWithTheStartPage)
{
    ASSERT_TRUE(window->isReady());
    EXPECT_TRUE(window->browser()->toPlainText().contains(QStringLiteral("Getting started with Zelkora")));
}

TEST_F(Help, ContentsAndIndexCoverTheTopics)
{
    QHelpContentModel *contents = window->engine()->contentModel();
    // The model is empty until the engine has read the contents, so this processes events for up
    // to ten seconds until a row appears.
    QTRY_VERIFY_WITH_TIMEOUT(contents->rowCount() > 0, 10000);
    const QModelIndex top = contents->index(0, 0);
    QStringList titles;
    // Reads just the direct children of the first entry, so a topic nested deeper would count as
    // absent.
    for (int row = 0; row < contents->rowCount(top); ++row)
        titles << contents->data(contents->index(row, 0, top), Qt::DisplayRole).toString();
    for (const char *topic : {"Growing a tree", "Captions and probabilities", "Path probabilities",
                              "Resizing the diagram", "Styles and views", "Files", "Undo and redo",
                              "Copying to other programs", "Exporting pictures", "Printing",
                              "Keyboard shortcuts", "Command-line switches", "The zkrtool command-line tool"})
        EXPECT_TRUE(titles.contains(QString::fromLatin1(topic))) << topic;

    QHelpIndexModel *index = window->engine()->indexModel();
    QTRY_VERIFY_WITH_TIMEOUT(index->rowCount() > 0, 10000);
    for (const char *keyword : {"fractions", "zkrtool render", "keyboard shortcuts", "-debug", "undo"})
        EXPECT_TRUE(index->stringList().contains(QString::fromLatin1(keyword))) << keyword;
}

TEST_F(Help, ASingleClickOnAContentsEntryOpensItsPage)
{
    QHelpContentModel *contents = window->engine()->contentModel();
    QTRY_VERIFY_WITH_TIMEOUT(contents->rowCount() > 0, 10000);
    QHelpContentWidget *tree = window->engine()->contentWidget();
    window->show();
    // Opens the top entry, since a row under a collapsed parent has an empty rectangle and could
    // not be clicked.
    tree->expandToDepth(0);
    const QModelIndex top = contents->index(0, 0);
    QModelIndex files;
    for (int row = 0; row < contents->rowCount(top); ++row) {
        const QModelIndex entry = contents->index(row, 0, top);
        if (contents->data(entry, Qt::DisplayRole).toString() == QStringLiteral("Files"))
            files = entry;
    }
    ASSERT_TRUE(files.isValid());
    // Brings the row into the visible part of the tree, so that the centre of its rectangle is a
    // point inside the viewport.
    tree->scrollTo(files);
    // Item views take mouse events on their viewport, and visualRect is given in viewport
    // coordinates.
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualRect(files).center());
    EXPECT_EQ(window->browser()->source().fileName(), QStringLiteral("files.html"));
    window->hide();
}

TEST_F(Help, FullTextSearchFindsATopic)
{
    QHelpSearchEngine *search = window->engine()->searchEngine();
    // The index is built in the background after the help is opened; search until it answers.
    QStringList pages;
    QElapsedTimer clock;
    clock.start();
    // A search made while the index is still being built can finish without the page, so the
    // search is repeated with a pause of 200 ms. The 30 seconds are tested between rounds, so the
    // last round may run past them.
    while (!pages.contains(QStringLiteral("labels.html")) && clock.elapsed() < 30000) {
        // The spy exists before the search starts, so a signal sent early is not missed.
        QSignalSpy finished(search, &QHelpSearchEngine::searchingFinished);
        window->search(QStringLiteral("denominator"));
        ASSERT_TRUE(finished.wait(20000));
        // Drops the hits of the round before, so the list holds what the latest search found.
        pages.clear();
        for (const QHelpSearchResult &hit : search->searchResults(0, search->searchResultCount()))
            pages << hit.url().fileName();
        if (!pages.contains(QStringLiteral("labels.html")))
            QTest::qWait(200);
    }
    EXPECT_TRUE(pages.contains(QStringLiteral("labels.html"))) << pages.join(QLatin1Char(' ')).toStdString();
}

TEST_F(Help, PagesComeWithTheirStyleFromTheHelpFile)
{
    // The address names the help file's namespace, then its virtual folder, then the page.
    window->showPage(QUrl(QStringLiteral("qthelp://org.zelkora.help/doc/zkrtool.html")));
    const QString text = window->browser()->toPlainText();
    for (const char *command : {"zkrtool new", "zkrtool check", "zkrtool dump", "zkrtool info", "zkrtool edit", "zkrtool render"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(command))) << command;
    // A QTextDocument applies its default style sheet to HTML set afterwards, so the viewer has to
    // load the style before the page.
    EXPECT_TRUE(window->browser()->document()->defaultStyleSheet().contains(QStringLiteral("h1")));
}

// Opening a pipe for reading blocks until something opens it for writing, which nothing does here.
// A viewer that simply opened the path would hang the test.
TEST(HelpWindowOnAPipe, IsNotReadyAndDoesNotWait)
{
    const QString pipe = QString::fromStdString(test::sandboxFolder()) + QStringLiteral("/pipe.qch");
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    HelpWindow window(pipe);
    EXPECT_FALSE(window.isReady());
}

TEST(OpenHelp, MissingFileIsReportedByTheViewer)
{
    QWidget owner;
    // This has to return while the message box is still open, or the lines below could not find it
    // as a child of the owner.
    openHelp(&owner, QStringLiteral("/nonexistent/zkrhelp.qch"));
    auto *box = owner.findChild<QMessageBox *>(QStringLiteral("helpMissing"));
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->text().contains(QStringLiteral("/nonexistent/zkrhelp.qch")));
    box->close();
}

}  // namespace
}  // namespace zkr
