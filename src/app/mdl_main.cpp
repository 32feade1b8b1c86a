#include "app/mdl_main.h"

#include "app/command_line.h"
#include "app/find_window_like.h"
#include "app/frm_main.h"
#include "app/information_options.h"
#include "core/base/guarded.h"
#include "app/mdl_identifiers.h"
#include "app/recovery/recovery_keeper.h"
#include "app/recovery/recovery_offer.h"
#include "app/recovery/recovery_store.h"
#include "app/recovery/termination_signals.h"
#include "app/single_instance.h"
#include "app/translations.h"
#include "app/windows/frm_about.h"
#include "app/windows/frm_get_start.h"
#include "app/windows/help_file.h"
#include "app/windows/help_window.h"
#include "core/render/font_substitutes.h"

#include <QApplication>
#include <QSessionManager>
#include <QDir>
#include <QIcon>

#include <iostream>

#include <memory>
#include <string>
#include <vector>

namespace zkr {

namespace {

FrmMain *firstMainWindow()
{
    QList<QWidget *> found;
    if (findWindowLike(found, nullptr, QStringLiteral("Zelkora*"),
                       QString::fromLatin1(FrmMain::staticMetaObject.className())) > 0)
        return qobject_cast<FrmMain *>(found.first());
    return nullptr;
}

}  // namespace

int runProgram(int argc, char **argv)
{
    // Answered without a display, a window or the single-copy check.
    if (wantsInformation({argv + 1, argv + argc})) {
        QCoreApplication core(argc, argv);
        installTranslations(core, translationsFolder(QCoreApplication::applicationDirPath()));
        return answerInformationRequest({argv + 1, argv + argc}, std::cout).value_or(0);
    }

    QApplication app(argc, argv);
    installTranslations(app, translationsFolder(QApplication::applicationDirPath()));
    QApplication::setApplicationName(QStringLiteral("Zelkora"));
    QApplication::setApplicationVersion(QStringLiteral(ZKR_VERSION));
    // The desktop entry's name; on X11 the window class is the application name, "Zelkora",
    // which the entry's StartupWMClass names.
    QGuiApplication::setDesktopFileName(QStringLiteral("zelkora"));
    QGuiApplication::setWindowIcon(QIcon(QStringLiteral(":/packaging/zelkora.svg")));
    registerFontSubstitutes();

    // The command line is read first, so that a file named there can be handed to a copy that
    // is already running.
    AppState state;
    std::string fileName;
    guarded([&] {
        // The bytes as given (QApplication has taken its own options out of argv): a file name
        // that is not UTF-8 still names its file.
        std::vector<std::string> arguments(argv + 1, argv + argc);
        fileName = parseCommandLine(joinCommandLine(arguments), state);
    });

    // 1. Single copy. The copy that takes the lock runs; a later one hands its request over
    // and ends. One that finds the lock taken but nobody answering runs on its own.
    SingleInstance singleInstance;
    const bool runningCopy = singleInstance.acquire();
    if (!runningCopy &&
        singleInstance.handOver(copyRequestFor(fileName)))
        return 0;

    // 2. Application state and the empty node table.
    DiagramDocument document;
    guarded([&] {
        state.programFolder = QDir::fromNativeSeparators(QApplication::applicationDirPath()).toStdString();
        state.lastFolder = documentsFolder();
        // Two copies never share one history.
        state.tempFolder = runningCopy ? defaultTempFolder() : ownTempFolder();
        document.nodes.clear();
    });

    // Each copy's own place for the copy of its unsaved work; made before the window so that
    // it outlives the keeper below.
    RecoveryStore recovery(RecoveryStore::defaultFolder());
    guarded([&] { recovery.open(); });

    // 4. The main window.
    auto window = std::make_unique<FrmMain>(state, document);
    guarded([&] {
        window->load();
        window->showMaximized();
    });
    std::unique_ptr<RecoveryKeeper> keeper;
    std::unique_ptr<TerminationSignals> termination;
    guarded([&] {
        keeper = std::make_unique<RecoveryKeeper>(window->documents(), recovery);
        // A logout, a shutdown or the session manager: the edit under way ends and the work is
        // stored before the program goes, to be offered at the next start.
        const auto keepWork = [w = window.get(), k = keeper.get()] {
            w->endCurrentEdit();
            k->writeNow();
        };
        termination = std::make_unique<TerminationSignals>(keepWork);
        QObject::connect(&app, &QGuiApplication::commitDataRequest, keeper.get(), keepWork);
    });
    // Listening once the window is there to take requests; a later start waits for it.
    if (runningCopy)
        guarded([&] {
            singleInstance.listen([](const CopyRequest &request) {
                if (FrmMain *running = firstMainWindow())
                    running->laterStartRequest(request.file);
            });
        });

    // 5. The splash: up to five seconds, or until the user closes it, while the start-up goes
    // on behind it.
    FrmAbout *splash = nullptr;
    guarded([&] { splash = openSplash(window.get(), state); });

    // 6./7. The first document: the file named on the command line, or the default diagram;
    // either way it is the first undo snapshot.
    guarded([&] { window->startDocument(fileName); });
    guarded([&] {
        if (keeper)
            keeper->start();
    });

    // 8. Once the splash has gone: Getting Started when the user wants it, then the work that a
    // copy which ended abnormally left unsaved. They run from app.exec(), before what they use ends.
    const auto afterSplash = [w = window.get(), k = keeper.get(), &recovery] {
        guarded([&] {
            if (w->settings().readSetting("showGetStart", "1") == "1")
                showGetStart(w, w->settings(), w->menuStates(),
                             [w] { openHelp(w, helpFilePath(w->state().programFolder)); });
        });
        guarded([&] {
            offerRecovery(recovery, w->documents(), w->dialogs());
            if (k)
                k->writeNow();
        });
        guarded([&] {
            if (!w->workingFolderProblem().empty())
                w->statusHandler(StatusOk, QCoreApplication::translate("zkr::Startup", "Undo is not available: %1.")
                                               .arg(QString::fromStdString(w->workingFolderProblem()))
                                               .toStdString());
        });
    };
    guarded([&] { whenSplashClosed(splash, window.get(), afterSplash); });

    return app.exec();
}

}  // namespace zkr
