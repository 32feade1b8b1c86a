/*
 * Installs two translators on the application, Qt's first and the program's second, so Qt searches
 * the program's texts before its own. A second function finds the folder the program's translation
 * is loaded from.
 */
#include "app/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace zkr {

QString installTranslations(QCoreApplication &app, const QString &folder, const QLocale &locale)
{
    auto *qt = new QTranslator(&app);
    if (qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
    auto *own = new QTranslator(&app);
    if (!own->load(locale, QStringLiteral("zelkora"), QStringLiteral("_"), folder)) {
        delete own;
        return {};
    }
    QCoreApplication::installTranslator(own);
    return own->language();
}

QString translationsFolder(const QString &programFolder)
{
    const QDir program(programFolder);
    const QString beside = program.filePath(QStringLiteral("translations"));
    if (QFileInfo(beside).isDir())
        return beside;
    // The ".." is folded away, so /usr/bin with a subfolder of share/zelkora gives
    // /usr/share/zelkora/translations. Nothing checks that this folder exists.
    return QDir::cleanPath(program.filePath(QStringLiteral("../" ZKR_DATA_SUBDIR "/translations")));
}

}  // namespace zkr
