#pragma once

#include <QString>

namespace zkr {

// The desktop's side of the .zkr association, for the current user only: the MIME type
// application/x-zkr under $XDG_DATA_HOME/mime, the desktop entry under
// $XDG_DATA_HOME/applications, the document icon in the user's hicolor theme and the default
// application in $XDG_CONFIG_HOME/mimeapps.list (through xdg-mime).
namespace desktopRegistration {

// Where the document icon goes: the user's hicolor theme, 32 x 32, MIME type icons.
QString documentIconFile();
// Writes the document icon; false when it cannot be written.
bool writeDocumentIcon();

// Where the application icon goes: the user's hicolor theme, scalable application icons.
QString applicationIconFile();

// Registers the MIME type and the desktop entry for programFile and makes it the default
// application of the type. False at the first step that fails (a folder that cannot be
// written, a tool that is missing or fails).
bool registerHandler(const QString &programFile);

// True when the desktop's default application for application/x-zkr is this user's entry and
// that entry starts programFile.
bool isHandler(const QString &programFile);

// Removes the default application (only where it names this program's entry), the desktop
// entry, the MIME package and the icons. Failures are ignored.
void unregisterHandler();

}  // namespace desktopRegistration
}  // namespace zkr
