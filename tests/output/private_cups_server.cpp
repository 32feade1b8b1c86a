/*
 * Runs a throwaway cupsd as a child process and drives it with the CUPS command line tools.
 * start() checks the machine, builds a private folder with two configuration files, launches the
 * scheduler and waits for its socket. Queues can be added only after that, since each lpadmin,
 * cupsreject and lpstat call names that socket. A step that fails leaves its reason in m_problem
 * where it has one to give. stop() undoes everything, including the files that have to lie outside
 * the private folder, and the destructor calls it.
 */
#include "private_cups_server.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTextStream>
#include <QThread>

#include <csignal>
#include <cstdlib>
#include <sys/prctl.h>
#include <unistd.h>

namespace zkr::test {

namespace {
const char *const kCupsd = "/usr/sbin/cupsd";
const char *const kBackend = "/usr/lib/cups/backend/cups-pdf";
const char *const kPpd = "/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd";
// cups-pdf reads its settings only from here, one file per device name.
const char *const kCupsPdfConfigFolder = "/etc/cups";

bool writeFile(const QString &path, const QString &text)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // The temporary stream flushes when it is destroyed at the end of this statement, while the
    // file is still open.
    QTextStream(&file) << text;
    return true;
}

// For a queue named "a" this gives /etc/cups/cups-pdf-a.conf. The part after "cups-pdf-" must
// equal the name in the queue's device address, which addPdfQueue() builds from the same string.
QString cupsPdfConfig(const QString &queue)
{
    return QString("%1/cups-pdf-%2.conf").arg(kCupsPdfConfigFolder, queue);
}

// Tests the condition before the clock, so it is tried at least once even with a timeout of 0. A
// slow condition can overrun the timeout, as the deadline is looked at only between tries.
template <typename Condition>
bool waitFor(Condition condition, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(50);
    }
    return true;
}
}  // namespace

PrivateCupsServer::PrivateCupsServer() = default;

PrivateCupsServer::~PrivateCupsServer()
{
    stop();
}

PrivateCupsServer::Start PrivateCupsServer::start()
{
    if (!QFileInfo::exists(kCupsd) || !QFileInfo::exists(kBackend) || !QFileInfo::exists(kPpd)) {
        m_problem = "cupsd or cups-pdf is not installed (tools/setup.sh --test)";
        return Start::Unavailable;
    }
    if (geteuid() != 0) {
        m_problem = "cups-pdf runs only under a scheduler started by the superuser";
        return Start::Unavailable;
    }
    // A short folder name: the socket path must fit a socket address.
    QByteArray pattern = QDir::tempPath().toLocal8Bit() + "/zkrcups-XXXXXX";
    // mkdtemp replaces the X's inside the buffer of pattern, so the folder's real name can be read
    // from it only after this call.
    if (!mkdtemp(pattern.data())) {
        m_problem = "cannot create the private folder";
        return Start::Failed;
    }
    m_root = QString::fromLocal8Bit(pattern);
    // mkdtemp gives access to the owner alone. Other accounts need to enter the folder as well,
    // because the scheduler runs filters under an unprivileged user.
    QFile::setPermissions(m_root, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                      QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
    for (const char *sub : {"etc", "state", "cache", "spool/tmp", "log"})
        QDir(m_root).mkpath(sub);

    const bool written =
        writeFile(m_root + "/etc/cupsd.conf", QString("Listen %1\n"
                                                      "LogLevel info\n"
                                                      "WebInterface No\n"
                                                      "Browsing No\n"
                                                      "DefaultAuthType None\n"
                                                      "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                                                      "<Policy default>\n  <Limit All>\n    Order deny,allow\n"
                                                      "  </Limit>\n</Policy>\n")
                                                  .arg(socketPath())) &&
        writeFile(m_root + "/etc/cups-files.conf", QString("ServerRoot %1/etc\n"
                                                           "StateDir %1/state\n"
                                                           "CacheDir %1/cache\n"
                                                           "RequestRoot %1/spool\n"
                                                           "TempDir %1/spool/tmp\n"
                                                           "ErrorLog %1/log/error_log\n"
                                                           "AccessLog %1/log/access_log\n"
                                                           "PageLog %1/log/page_log\n")
                                                       .arg(m_root));
    if (!written) {
        m_problem = "cannot write the scheduler's configuration";
        return Start::Failed;
    }

    m_cupsd = std::make_unique<QProcess>();
    // Error output joins standard output, so the readAll() below picks up cupsd's complaints as
    // well.
    m_cupsd->setProcessChannelMode(QProcess::MergedChannels);
    // Runs in the child between fork and exec; the setting survives the exec, so the kernel sends
    // SIGTERM to cupsd when its parent goes without reaching stop().
    m_cupsd->setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    // With -f cupsd stays in the foreground. Otherwise it would detach, and m_cupsd would follow a
    // process that has already ended.
    m_cupsd->start(kCupsd, {"-f", "-c", m_root + "/etc/cupsd.conf", "-s", m_root + "/etc/cups-files.conf"});
    // waitForStarted() says only that the program was launched. The socket file shows that cupsd
    // has read its configuration and is listening.
    if (!m_cupsd->waitForStarted(10000) ||
        !waitFor([this] { return QFileInfo(socketPath()).exists() || m_cupsd->state() != QProcess::Running; }, 15000) ||
        m_cupsd->state() != QProcess::Running) {
        m_problem = "cupsd did not start: " + m_cupsd->readAll().toStdString();
        return Start::Failed;
    }
    setenv("CUPS_SERVER", socketPath().toLocal8Bit().constData(), 1);
    return Start::Running;
}

bool PrivateCupsServer::addPdfQueue(const QString &name, int sideMargin, int topMargin)
{
    QDir(m_root).mkpath("out-" + name);
    QFile::setPermissions(outFolder(name), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // The driver's page description with a printable area smaller than the page.
    QFile source(kPpd);
    if (!source.open(QIODevice::ReadOnly))
        return false;
    QString ppd = QString::fromLatin1(source.readAll());
    // The box is left, bottom, right, top in points: margins 18 and 36 give "18 36 577 806", from
    // 595 - 18 and 842 - 36. The search text has to match the driver's line exactly, or the full
    // page stays printable.
    ppd.replace("*ImageableArea A4/A4: \"0 0 595 842\"",
                QString("*ImageableArea A4/A4: \"%1 %2 %3 %4\"")
                    .arg(sideMargin)
                    .arg(topMargin)
                    .arg(595 - sideMargin)
                    .arg(842 - topMargin));
    const QString ppdPath = m_root + "/" + name + ".ppd";
    // Noted before the configuration is written, so stop() clears up after a queue whose later
    // steps fail.
    m_queues << name;
    // Ghostscript's PostScript, cups-filters' default way to cups-pdf, turns the fonts into
    // nameless Type 3 fonts; cairo's keeps which character each glyph is, as a PDF printer
    // should, so the printed text can be read back.
    return writeFile(ppdPath, ppd) &&
           writeFile(cupsPdfConfig(name), QString("Out %1\nAnonDirName %1\nSpool %2/spool-%3\nLog %2/log\n")
                                              .arg(outFolder(name), m_root, name)) &&
           run("lpadmin", {"-h", socketPath(), "-p", name, "-E", "-v", "cups-pdf:/" + name, "-P", ppdPath, "-o",
                           "pdftops-renderer-default=pdftocairo"});
}

bool PrivateCupsServer::rejectJobs(const QString &name)
{
    return run("cupsreject", {"-h", socketPath(), name});
}

// Returns what the last look found, also after a timeout, so the caller must check the size of the
// list. The names are sorted.
QStringList PrivateCupsServer::waitForPdfs(const QString &name, int count, int timeoutMs)
{
    QStringList files;
    const auto done = [&] {
        // Each try starts from an empty list; otherwise the same files would be added again every
        // 50 ms.
        files.clear();
        for (const QString &f : QDir(outFolder(name)).entryList({"*.pdf"}, QDir::Files, QDir::Name))
            files << outFolder(name) + "/" + f;
        if (files.size() < count)
            return false;
        // cups-pdf writes the file in place; the job is complete once the queue is idle.
        QProcess lpstat;
        lpstat.start("lpstat", {"-h", socketPath(), "-o", name});
        return lpstat.waitForFinished(10000) && lpstat.readAllStandardOutput().trimmed().isEmpty();
    };
    waitFor(done, timeoutMs);
    return files;
}

bool PrivateCupsServer::run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    // A hanging tool is killed and then waited for, so that no child is left running when process
    // is destroyed.
    if (!process.waitForFinished(20000)) {
        process.kill();
        process.waitForFinished(5000);
        m_problem = program.toStdString() + " did not finish";
        return false;
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        m_problem = program.toStdString() + ": " + process.readAll().toStdString();
        return false;
    }
    return true;
}

void PrivateCupsServer::stop()
{
    // The scheduler goes first, so nothing writes into the folder while it is being deleted. It
    // gets ten seconds to end by itself before it is killed.
    if (m_cupsd) {
        m_cupsd->terminate();
        if (!m_cupsd->waitForFinished(10000)) {
            m_cupsd->kill();
            m_cupsd->waitForFinished(5000);
        }
        m_cupsd.reset();
    }
    for (const QString &queue : m_queues) {
        QFile::remove(cupsPdfConfig(queue));
        QFile::remove(QString("/var/log/cups/cups-pdf-%1_log").arg(queue));
    }
    m_queues.clear();
    // An empty path means the current directory to QDir, so without this check a stop() before
    // start() would delete the working folder. Clearing m_root makes a second stop() harmless.
    if (!m_root.isEmpty()) {
        QDir(m_root).removeRecursively();
        m_root.clear();
    }
}

}  // namespace zkr::test
