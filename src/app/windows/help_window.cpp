/*
 * Runs a help viewer around one QHelpEngine. The constructor opens a collection file in the user's
 * cache, registers the help file in it and puts tabs for contents, index and search beside a
 * browser. Choices in the tabs and the Home action go through showPage(), and the browser's
 * signals then update the title and the Back and Forward actions. A set-up that fails leaves
 * m_ready false, and no page is loaded. openHelp() is the way in: it reuses a ready window, makes
 * a new one when there is none, and otherwise shows a warning.
 */
#include "app/windows/help_window.h"

#include "app/windows/help_browser.h"
#include "app/windows/help_file.h"
#include "app/windows/screen_fit.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHelpContentModel>
#include <QHelpContentWidget>
#include <QHelpEngine>
#include <QHelpIndexWidget>
#include <QHelpLink>
#include <QHelpSearchEngine>
#include <QHelpSearchQueryWidget>
#include <QHelpSearchResultWidget>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QSplitter>
#include <QStandardPaths>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace zkr {

HelpWindow::HelpWindow(const QString &helpFile, QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("helpWindow"));
    setWindowTitle(QCoreApplication::translate("zkr::HelpWindow", "Zelkora Help"));
    // Closing the window destroys it, which also clears the QPointer in openHelp().
    setAttribute(Qt::WA_DeleteOnClose);

    // Only regular files: a pipe in their place would hold the window's set-up for ever.
    const QString collection = collectionFile();
    // A collection that does not exist yet is accepted, since the engine can create it; the help
    // file has to be there.
    const bool usable = (!QFileInfo::exists(collection) || QFileInfo(collection).isFile()) &&
                        QFileInfo(helpFile).isFile();
    // The engine is made even when the files are not usable, because the browser and the tabs
    // below are built on it.
    m_engine = new QHelpEngine(usable ? collection : QString(), this);
    // Has to come before the set-up and the registration: a read-only engine does not register
    // documentation.
    m_engine->setReadOnly(false);  // the collection is ours: it may register the help file
    m_engine->setUsesFilterEngine(true);
    // The order counts: the set-up is skipped for unusable files, and the registration needs a
    // collection that has been set up.
    m_ready = usable && m_engine->setupData() && registerHelpFile(helpFile);

    m_browser = new HelpBrowser(m_engine, this);
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("helpTabs"));
    // Keep the order of the tabs: search() selects the Search tab by its index, 2.
    m_tabs->addTab(m_engine->contentWidget(), QCoreApplication::translate("zkr::HelpWindow", "Contents"));
    m_tabs->addTab(buildIndexTab(), QCoreApplication::translate("zkr::HelpWindow", "Index"));
    m_tabs->addTab(buildSearchTab(), QCoreApplication::translate("zkr::HelpWindow", "Search"));
    connect(m_engine->contentWidget(), &QHelpContentWidget::linkActivated, this, &HelpWindow::showPage);
    // A single click on an entry opens its page, as in every help viewer; the tree's own
    // activation needs a double click on most styles.
    connect(m_engine->contentWidget(), &QTreeView::clicked, this, [this](const QModelIndex &index) {
        if (QHelpContentItem *item = m_engine->contentModel()->contentItemAt(index); item && item->url().isValid())
            showPage(item->url());
    });
    // The model fills in the background, so the tree can be expanded only when it reports that it
    // is done. Depth 0 opens the top-level entries alone.
    connect(m_engine->contentModel(), &QHelpContentModel::contentsCreated, this,
            [this] { m_engine->contentWidget()->expandToDepth(0); });

    auto *splitter = new QSplitter(this);
    splitter->addWidget(m_tabs);
    splitter->addWidget(m_browser);
    // Extra width goes to the browser when the window grows; the tabs keep theirs.
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({230, 600});
    setCentralWidget(splitter);

    QToolBar *bar = addToolBar(QCoreApplication::translate("zkr::HelpWindow", "Navigation"));
    bar->setMovable(false);
    QAction *back =
        bar->addAction(QCoreApplication::translate("zkr::HelpWindow", "Back"), m_browser, &QTextBrowser::backward);
    QAction *forward =
        bar->addAction(QCoreApplication::translate("zkr::HelpWindow", "Forward"), m_browser, &QTextBrowser::forward);
    bar->addAction(QCoreApplication::translate("zkr::HelpWindow", "Home"), this,
                   [this] { showPage(QUrl(helpHomePage())); });
    back->setShortcut(QKeySequence::Back);
    forward->setShortcut(QKeySequence::Forward);
    // There is no history yet; the browser's signals below enable the two actions as it builds up.
    back->setEnabled(false);
    forward->setEnabled(false);
    connect(m_browser, &QTextBrowser::backwardAvailable, back, &QAction::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, forward, &QAction::setEnabled);
    // A page titled "Nodes" gives "Nodes - Zelkora Help"; one without a title gives the plain
    // name.
    connect(m_browser, &QTextBrowser::sourceChanged, this, [this] {
        const QString title = m_browser->documentTitle();
        setWindowTitle(title.isEmpty()
                           ? QCoreApplication::translate("zkr::HelpWindow", "Zelkora Help")
                           : QCoreApplication::translate("zkr::HelpWindow", "%1 - Zelkora Help").arg(title));
    });

    resize(sizeWithinScreen(QSize(900, 640), screen()));
    if (m_ready) {
        // One style sheet for every page, from the help file itself.
        const QUrl css(QStringLiteral("qthelp://") + QString::fromLatin1(kHelpNamespace) + QStringLiteral("/doc/style.css"));
        // Must be set before the first page is shown, as a default style sheet does not affect
        // content already in the document.
        m_browser->document()->setDefaultStyleSheet(QString::fromUtf8(m_engine->fileData(css)));
        showPage(QUrl(helpHomePage()));
    }
}

HelpWindow::~HelpWindow() = default;

QString HelpWindow::collectionFile()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation)
                           + QStringLiteral("/zelkora/help");
    // The folder must exist before the engine can create its file there; mkpath() makes missing
    // parents too and accepts a folder that is already present.
    QDir().mkpath(folder);
    return folder + QStringLiteral("/zkrhelp.qhc");
}

bool HelpWindow::registerHelpFile(const QString &helpFile)
{
    // The canonical path resolves symbolic links, so the same file reached by two routes compares
    // as equal below. It is empty when the file does not exist.
    const QString wanted = QFileInfo(helpFile).canonicalFilePath();
    if (wanted.isEmpty())
        return false;
    const QString ns = QString::fromLatin1(kHelpNamespace);
    const QString registered = m_engine->documentationFileName(ns);
    // The usual case after the first start: nothing is registered again and the search index is
    // kept.
    if (!registered.isEmpty() && QFileInfo(registered).canonicalFilePath() == wanted)
        return true;
    // Another copy of the program, or an older build of the help, registered it before.
    if (!registered.isEmpty())
        m_engine->unregisterDocumentation(ns);
    // The old entry had to go first, since a namespace can be registered only once in a
    // collection.
    if (!m_engine->registerDocumentation(wanted))
        return false;
    // Needed only when the registration has changed; the index is rebuilt in the background.
    m_engine->searchEngine()->reindexDocumentation();
    return true;
}

QWidget *HelpWindow::buildIndexTab()
{
    auto *page = new QWidget(this);
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(new QLabel(QCoreApplication::translate("zkr::HelpWindow", "&Look for:"), page));
    m_indexFilter = new QLineEdit(page);
    m_indexFilter->setObjectName(QStringLiteral("indexFilter"));
    // Fetches the label back as the layout's first item, so nothing may be added before it. As its
    // buddy, the field gets the focus from the label's shortcut key.
    qobject_cast<QLabel *>(layout->itemAt(0)->widget())->setBuddy(m_indexFilter);
    layout->addWidget(m_indexFilter);
    QHelpIndexWidget *index = m_engine->indexWidget();
    layout->addWidget(index);
    connect(m_indexFilter, &QLineEdit::textChanged, index, [index](const QString &text) { index->filterIndices(text); });
    connect(m_indexFilter, &QLineEdit::returnPressed, index, &QHelpIndexWidget::activateCurrentItem);
    connect(index, &QHelpIndexWidget::documentActivated, this,
            [this](const QHelpLink &link, const QString &) { showPage(link.url); });
    // Sent when a keyword leads to several pages; the first is opened without asking.
    connect(index, &QHelpIndexWidget::documentsActivated, this,
            [this](const QList<QHelpLink> &links, const QString &) {
                if (!links.isEmpty())
                    showPage(links.first().url);
            });
    return page;
}

QWidget *HelpWindow::buildSearchTab()
{
    auto *page = new QWidget(this);
    auto *layout = new QVBoxLayout(page);
    QHelpSearchEngine *searchEngine = m_engine->searchEngine();
    layout->addWidget(searchEngine->queryWidget());
    layout->addWidget(searchEngine->resultWidget(), 1);
    // The query widget only reports that a search was asked for; it has to be started here, and
    // the result widget then fills from the engine.
    connect(searchEngine->queryWidget(), &QHelpSearchQueryWidget::search, this,
            [this, searchEngine] { searchEngine->search(searchEngine->queryWidget()->searchInput()); });
    connect(searchEngine->resultWidget(), &QHelpSearchResultWidget::requestShowLink, this, &HelpWindow::showPage);
    return page;
}

void HelpWindow::showPage(const QUrl &url)
{
    m_browser->setSource(url);
}

void HelpWindow::search(const QString &words)
{
    m_tabs->setCurrentIndex(2);
    // This only fills in the field; the next call starts the search.
    m_engine->searchEngine()->queryWidget()->setSearchInput(words);
    m_engine->searchEngine()->search(words);
}

void openHelp(QWidget *owner, const QString &helpFile)
{
    // Becomes null by itself when the window is deleted on closing, so the next call makes a new
    // one.
    static QPointer<HelpWindow> window;
    // An open window is reused as it stands, even if helpFile now names another file.
    if (window && window->isReady()) {
        window->showNormal();
        window->raise();
        window->activateWindow();
        return;
    }
    if (QFileInfo(helpFile).isFile()) {
        // Made without a parent, so the help is a window of its own; owner serves only the warning
        // below.
        auto *fresh = new HelpWindow(helpFile);
        if (fresh->isReady()) {
            window = fresh;
            window->show();
            return;
        }
        // It was never shown and so never closes, which means that delete-on-close would not free
        // it.
        delete fresh;
    }
    auto *box = new QMessageBox(QMessageBox::Warning, QCoreApplication::translate("zkr::HelpWindow", "Zelkora Help"),
                                QCoreApplication::translate("zkr::HelpWindow", "Cannot open the help file \"%1\".")
                                    .arg(QDir::toNativeSeparators(helpFile)),
                                QMessageBox::Ok, owner);
    box->setObjectName(QStringLiteral("helpMissing"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    // Returns at once, so the box lives on the heap and deletes itself when closed.
    box->open();
}

}  // namespace zkr
