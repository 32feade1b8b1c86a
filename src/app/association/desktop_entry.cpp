#include "app/association/desktop_entry.h"

#include <QFile>
#include <QStringList>

namespace zkr {

namespace {

// A file of the installed desktop integration, bundled so the per-user registration writes
// exactly what an installation does.
QString installedText(const char *resource)
{
    QFile file(QString::fromLatin1(resource));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

}  // namespace

std::optional<QString> quotedExecArgument(const QString &argument)
{
    QString quoted = QStringLiteral("\"");
    for (const QChar c : argument) {
        if (c.category() == QChar::Other_Control)
            return std::nullopt;
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        quoted += c;
    }
    quoted += QLatin1Char('"');
    // The file's string escapes are undone before the quoting is read, so every backslash is
    // written twice; a "%" would start a field code.
    quoted.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    quoted.replace(QLatin1Char('%'), QStringLiteral("%%"));
    return quoted;
}

std::optional<QString> execLine(const QString &programFile)
{
    const auto program = quotedExecArgument(programFile);
    if (!program)
        return std::nullopt;
    return *program + QStringLiteral(" %f");
}

std::optional<QString> desktopEntryText(const QString &programFile)
{
    const auto exec = execLine(programFile);
    if (!exec)
        return std::nullopt;
    // The installed entry with this program's path: same id, same icon, same keys, so the
    // per-user copy never shows the desktop another program.
    QStringList lines = installedText(":/packaging/zelkora.desktop").split(QLatin1Char('\n'));
    for (QString &line : lines) {
        if (line.startsWith(QLatin1String("Exec=")))
            line = QStringLiteral("Exec=") + *exec;
    }
    return lines.join(QLatin1Char('\n'));
}

QString mimePackageText()
{
    return installedText(":/packaging/zelkora-mime.xml");
}

QByteArray applicationIconSvg()
{
    QFile file(QStringLiteral(":/packaging/zelkora.svg"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace zkr
