#pragma once

#include <QMainWindow>
#include <QUrl>

class QHelpEngine;
class QLineEdit;
class QTabWidget;

namespace zkr {

class HelpBrowser;

// The program's help viewer: contents, index and full-text search of the compiled help beside
// the page shown. The help engine keeps its collection and search index in the user's cache
// folder, because the folder of an installed help file cannot be written.
class HelpWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit HelpWindow(const QString &helpFile, QWidget *parent = nullptr);
    ~HelpWindow() override;

    // False when the help file could not be registered or opened.
    bool isReady() const { return m_ready; }

    void showPage(const QUrl &url);
    // Runs a full-text search; the results appear on the Search tab when it has finished.
    void search(const QString &words);

    QHelpEngine *engine() const { return m_engine; }
    HelpBrowser *browser() const { return m_browser; }

private:
    static QString collectionFile();
    bool registerHelpFile(const QString &helpFile);
    QWidget *buildIndexTab();
    QWidget *buildSearchTab();

    QHelpEngine *m_engine = nullptr;
    HelpBrowser *m_browser = nullptr;
    QTabWidget *m_tabs = nullptr;
    QLineEdit *m_indexFilter = nullptr;
    bool m_ready = false;
};

// Help > Contents (F1) and the Getting Started link: shows the help window, made once and then
// brought forward. A missing or unreadable help file is reported in a message box of its own.
void openHelp(QWidget *owner, const QString &helpFile);

}  // namespace zkr
