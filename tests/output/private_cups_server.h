#pragma once

#include <QString>
#include <QStringList>

#include <memory>
#include <string>
#include <vector>

class QProcess;

namespace zkr::test {

// A CUPS scheduler of the test's own: its configuration, spool and logs in a private folder, a
// local socket as its only listener, and cups-pdf queues whose PDF files land in that folder.
// Clients of this process reach it through CUPS_SERVER, which start() sets. The scheduler is
// stopped and every file of it removed when the object goes, also when a test fails; the
// scheduler also ends with this process if it dies.
class PrivateCupsServer {
public:
    enum class Start { Running, Unavailable, Failed };

    PrivateCupsServer();
    ~PrivateCupsServer();

    // Unavailable when this machine cannot run one (no cupsd or cups-pdf, not the superuser);
    // the reason is in problem().
    Start start();
    const std::string &problem() const { return m_problem; }

    // A cups-pdf queue with margins left/right and top/bottom (points) around an A4 page.
    bool addPdfQueue(const QString &name, int sideMargin, int topMargin);
    bool rejectJobs(const QString &name);
    // The PDF files a queue has written, waiting up to timeoutMs for at least count of them
    // to be complete (the queue idle again).
    QStringList waitForPdfs(const QString &name, int count, int timeoutMs);
    QString socketPath() const { return m_root + "/cups.sock"; }

    void stop();

private:
    bool run(const QString &program, const QStringList &arguments);
    QString outFolder(const QString &name) const { return m_root + "/out-" + name; }

    QString m_root;
    std::unique_ptr<QProcess> m_cupsd;
    QStringList m_queues;
    std::string m_problem;
};

}  // namespace zkr::test
