/*
 * Finds the compiled help on disk and names its start page.
 */
#include "app/windows/help_file.h"

#include <QDir>
#include <QFileInfo>

namespace zkr {

QString helpFilePath(const std::string &programFolder)
{
    const QDir folder(QString::fromStdString(programFolder));
    const QString nextToProgram = folder.filePath(QString::fromLatin1(kHelpFileName));
    const QString installed = QDir::cleanPath(
        folder.filePath(QStringLiteral("../" ZKR_DATA_SUBDIR "/") + QString::fromLatin1(kHelpFileName)));
    // The order matters: a copy next to the program wins over the installed one. isFile also
    // rejects a folder of that name.
    for (const QString &candidate : {nextToProgram, installed}) {
        if (QFileInfo(candidate).isFile())
            return candidate;
    }
    return nextToProgram;
}

QString helpHomePage()
{
    return QStringLiteral("qthelp://") + QString::fromLatin1(kHelpNamespace) + QStringLiteral("/doc/index.html");
}

}  // namespace zkr
