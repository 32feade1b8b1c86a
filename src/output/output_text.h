#pragma once

#include <QCoreApplication>
#include <QString>

#include <string>

namespace zkr {

// A text of the output commands (marked with QT_TRANSLATE_NOOP("zkr::Output", ...)) in the
// user's language, with %1 replaced by `argument` when it holds one.
inline std::string outputText(const char *english, const std::string &argument = {})
{
    QString translated = QCoreApplication::translate("zkr::Output", english);
    if (translated.contains(QLatin1String("%1")))
        translated = translated.arg(QString::fromStdString(argument));
    return translated.toStdString();
}

}  // namespace zkr
