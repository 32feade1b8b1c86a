#pragma once

namespace zkr {

class CommonDialogs;
class DocumentCommands;
class RecoveryStore;

// At start-up: for each copy that ended without closing its unsaved document, newest first,
// asks "Recover the unsaved diagram from <time>?". Recover opens it as an unsaved document
// under its old name and ends the asking (any others are offered at the next start); No
// discards it and goes on to the next.
void offerRecovery(const RecoveryStore &store, DocumentCommands &documents, CommonDialogs &dialogs);

}  // namespace zkr
