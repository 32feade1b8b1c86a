#pragma once

// A real main window for the benchmarks that measure it, shown on a fresh private folder, and a
// way to wait until it is idle.

#include "app/frm_main.h"

#include <QEventLoop>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace zkr::bench {

inline void untilIdle()
{
    for (int i = 0; i < 2; ++i) {
        QEventLoop loop;
        QTimer::singleShot(0, &loop, &QEventLoop::quit);
        loop.exec();
    }
}

struct MainWindowBench {
    QTemporaryDir folder;
    AppState app;
    DiagramDocument document;
    FrmMain window{prepared(app, folder), document};

    MainWindowBench()
    {
        window.load();
        window.show();
        (void)QTest::qWaitForWindowExposed(&window);
        window.startDocument("");
    }
    ~MainWindowBench() { app.docSaved = true; }

private:
    static AppState &prepared(AppState &app, const QTemporaryDir &folder)
    {
        app.tempFolder = (folder.path() + "/ZKR/").toStdString();
        app.docSaved = true;
        return app;
    }
};

}  // namespace zkr::bench
