#pragma once

#include <string>

namespace zkr {

// Registers an extension with a document class in the classes root of the registry store:
// the extension names the class, and the class carries the description, the open command
// ("program" "%1") and the default icon. Nothing is registered when the extension is empty or
// the program file does not exist. An empty programName means this program's own file name,
// an empty programPath the program's folder. True when every entry was written.
bool registerFileType(std::string extension, std::string documentName, std::string programName,
                      std::string programPath, std::string iconPath, const std::string &description);

// Removes the registration of the class that the extension names: the extension key, and the
// class's description, open command and icon. The class key's other named values (the
// settings store) are kept.
void unregisterFileType(std::string extension);

}  // namespace zkr
