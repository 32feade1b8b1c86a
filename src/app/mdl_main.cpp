#include "app/mdl_main.h"

#include "app/command_line.h"
#include "app/find_window_like.h"
#include "app/frm_main.h"
#include "services/guarded.h"
#include "app/mdl_identifiers.h"
#include "app/single_instance.h"
#include "app/windows/frm_about.h"
#include "app/windows/frm_get_start.h"
#include "app/windows/help_file.h"
#include "app/windows/help_window.h"

#include <QApplication>
#include <QDir>

#include <memory>
#include <string>
#include <vector>

namespace zkr {

namespace {

void bringFirstMainWindowForward()
{
    QList<QWidget *> found;
    if (findWindowLike(found, nullptr, QStringLiteral("Zelkora*"),
                       QString::fromLatin1(FrmMain::staticMetaObject.className())) > 0) {
        if (auto *window = qobject_cast<FrmMain *>(found.first()))
            window->bringToFront();
    }
}

}  // namespace

int runProgram(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zelkora"));
    QApplication::setApplicationVersion(QStringLiteral(ZKR_VERSION));

    // 1. Single copy.
    SingleInstance singleInstance;
    if (singleInstance.askRunningCopyToShow())
        return 0;
    guarded([&] { singleInstance.listen(bringFirstMainWindowForward); });

    // 2. Application state and the empty node table.
    AppState state;
    DiagramDocument document;
    guarded([&] {
        state.programFolder = QDir::fromNativeSeparators(QApplication::applicationDirPath()).toStdString();
        state.lastFolder = state.programFolder;
        state.docSaved = true;
        state.tempFolder = defaultTempFolder();
        document.nodes.clear();
    });

    // 3. Command line.
    std::string fileName;
    guarded([&] {
        std::vector<std::string> arguments;
        for (const QString &a : QApplication::arguments().mid(1))
            arguments.push_back(a.toStdString());
        fileName = parseCommandLine(joinCommandLine(arguments), state);
    });

    // 4. The main window.
    auto window = std::make_unique<FrmMain>(state, document);
    guarded([&] {
        window->load();
        window->showMaximized();
    });

    // 5. The splash, modal; it closes itself.
    guarded([&] { showSplash(window.get(), state); });

    // 6./7. The first document: the file named on the command line, or the default diagram;
    // either way it is the first undo snapshot.
    guarded([&] { window->startDocument(fileName); });

    // 8. Getting Started, when the user wants it.
    guarded([&] {
        if (window->settings().readSetting("showGetStart", "1") == "1")
            showGetStart(window.get(), window->settings(), window->menuStates(),
                         [w = window.get()] { openHelp(w, helpFilePath(w->state().programFolder)); });
    });

    guarded([&] {
        if (!window->workingFolderProblem().empty())
            window->statusHandler(StatusOk, "Undo is not available: " + window->workingFolderProblem() + ".");
    });

    return app.exec();
}

}  // namespace zkr
