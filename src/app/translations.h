#pragma once

#include <QLocale>
#include <QString>

class QCoreApplication;

namespace zkr {

// Loads the program's translation for the user's language (by default the system locale's UI
// languages, which honour LANGUAGE) from `folder`, and Qt's own translation (the text boxes'
// context menus, the standard dialogs) from Qt's translations folder. Without a translation
// for the language the texts stay English. Returns the language of the program's translation
// that was loaded, empty when none was.
QString installTranslations(QCoreApplication &app, const QString &folder, const QLocale &locale = QLocale());

// The folder of the program's compiled translations: "translations" next to the program in the
// build tree, under share/zelkora once installed.
QString translationsFolder(const QString &programFolder);

}  // namespace zkr
