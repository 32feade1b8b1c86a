#pragma once

#include "services/app_state.h"
#include "services/host_services.h"

#include <string>

namespace zkr {

// The .zkr association of File > "&Associate .zkr files". programName is the program's file
// name in programFolder; empty means this program's own.

// True when the store's ".zkr" names exactly "ZKR.Document" and the desktop opens .zkr files
// with this program's entry.
bool isAssociated(const AppState &state, const std::string &programName = {});

// Writes the document icon and registers the type, in the store and on the desktop. Reports
// nothing; a failing step leaves isAssociated false.
void setAssociation(const AppState &state, const std::string &programName = {});

// Removes the registration from the store and the desktop, and the icon. The settings in the
// class key stay. Reports nothing.
void removeAssociation(const AppState &state);

// The command of "mnuAssoc": sets or removes the association, then checks the item and reports
// on the status line as the result turned out.
void toggleAssociation(MenuItemStates &menu, StatusLine &status, const AppState &state,
                       const std::string &programName = {});

}  // namespace zkr
