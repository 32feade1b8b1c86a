/*
 * Keeps the .zkr association in two places, the program's registry-like store and the desktop, and
 * counts it as set only when both agree. Setting and removing report nothing, so the menu command
 * finds out the result by asking for the state again afterwards.
 */
#include "app/association/file_association.h"

#include "app/association/desktop_registration.h"
#include "app/association/file_type_registration.h"
#include "app/mdl_registry.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace zkr {

namespace {

constexpr char kClassKey[] = "ZKR.Document";

// An empty name falls back to the file name of the running executable, without its folder.
std::string programNameOr(const std::string &programName)
{
    if (!programName.empty())
        return programName;
    return QFileInfo(QCoreApplication::applicationFilePath()).fileName().toStdString();
}

// Setting and checking both build the path here, because the desktop check compares it as text:
// folder "/opt/zkr" and name "zelkora" give "/opt/zkr/zelkora". A different name in the two calls
// would make a fresh association look unset.
QString programFile(const AppState &state, const std::string &programName)
{
    return QString::fromStdString(state.programFolder) + QLatin1Char('/') + QString::fromStdString(programNameOr(programName));
}

}  // namespace

bool isAssociated(const AppState &state, const std::string &programName)
{
    // The store is asked first, as the desktop check may have to start a process.
    if (regReadString(RegistryRoot::ClassesRoot, ".zkr", "") != kClassKey)
        return false;
    return desktopRegistration::isHandler(programFile(state, programName));
}

void setAssociation(const AppState &state, const std::string &programName)
{
    // The icon goes to the user's icon theme, not next to the program: that folder may be
    // read-only. Without it the program file stands in as the icon.
    desktopRegistration::writeDocumentIcon();
    const bool stored = registerFileType(".zkr", "ZKR Document", programNameOr(programName), state.programFolder,
                                         desktopRegistration::documentIconFile().toStdString(), "Tree Diagram");
    // The store is read back before the desktop is touched, and the desktop is registered only if
    // the class name matches. On failure the store keeps what was written; isAssociated still
    // answers false once the desktop entry is gone.
    if (!stored || regReadString(RegistryRoot::ClassesRoot, ".zkr", "") != kClassKey
        || !desktopRegistration::registerHandler(programFile(state, programName))) {
        // Half a desktop registration would open .zkr files while the menu says it does not.
        desktopRegistration::unregisterHandler();
    }
}

void removeAssociation(const AppState &state)
{
    Q_UNUSED(state);
    unregisterFileType(".zkr");
    desktopRegistration::unregisterHandler();
}

// The same programName has to serve the check before, the change and the check after. The menu
// item follows the last check, not the request.
void toggleAssociation(MenuItemStates &menu, StatusLine &status, const AppState &state,
                       const std::string &programName)
{
    if (!isAssociated(state, programName)) {
        setAssociation(state, programName);
        if (isAssociated(state, programName)) {
            menu.menubarItemStateSet("mnuAssoc", true);
            status.statusHandler(
                StatusOk, QCoreApplication::translate("zkr::FileAssociation", "File association for .zkr files set.")
                              .toStdString());
        } else {
            menu.menubarItemStateSet("mnuAssoc", false);
            status.statusHandler(
                StatusErr, QCoreApplication::translate("zkr::FileAssociation", "File association could not be set.")
                               .toStdString());
        }
        return;
    }
    removeAssociation(state);
    // One half gone is enough for this to count as removed, since isAssociated needs both.
    if (!isAssociated(state, programName)) {
        menu.menubarItemStateSet("mnuAssoc", false);
        status.statusHandler(
            StatusOk, QCoreApplication::translate("zkr::FileAssociation", "File association for .zkr files removed.")
                          .toStdString());
    } else {
        // The association still stands, so the item is set back to checked.
        menu.menubarItemStateSet("mnuAssoc", true);
        status.statusHandler(
            StatusErr, QCoreApplication::translate("zkr::FileAssociation", "File association could not be removed.")
                           .toStdString());
    }
}

}  // namespace zkr
