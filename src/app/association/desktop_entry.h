#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace zkr {

inline constexpr char kZkrMimeType[] = "application/x-zkr";
inline constexpr char kDesktopEntryName[] = "zelkora.desktop";
inline constexpr char kDocumentIconName[] = "application-x-zkr";
inline constexpr char kApplicationIconName[] = "zelkora";

// One argument of a desktop entry's Exec key, quoted as the desktop entry specification asks:
// in double quotes, with " ` $ and \ escaped, then the string escapes of the file (backslash
// doubled) and "%" doubled so it cannot be read as a field code. Nothing when the argument
// holds a control character, which an Exec line cannot carry.
std::optional<QString> quotedExecArgument(const QString &argument);

// The Exec line that starts the program with one file: the quoted program and %f.
std::optional<QString> execLine(const QString &programFile);

// The per-user desktop entry for the program, opening .zkr files: the installed entry with
// its Exec line starting `programFile`.
std::optional<QString> desktopEntryText(const QString &programFile);

// The shared-mime-info package that names *.zkr files application/x-zkr, as installed.
QString mimePackageText();

// The application icon the desktop entry names, as installed (SVG).
QByteArray applicationIconSvg();

}  // namespace zkr
