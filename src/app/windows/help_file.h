#pragma once

#include <QString>

#include <string>

namespace zkr {

inline constexpr char kHelpFileName[] = "zkrhelp.qch";
inline constexpr char kHelpNamespace[] = "org.zelkora.help";

// The compiled help: next to the program in the build tree, or in ../share/zelkora when the
// program is installed. When neither exists, the path next to the program, so that whoever
// reports the missing file names the place where it was looked for first.
QString helpFilePath(const std::string &programFolder);

// The help's start page.
QString helpHomePage();

}  // namespace zkr
