#pragma once

#include <string>

namespace zkr {

// The full path of `path` with "/" separators: one pair of surrounding double quotes removed,
// a relative path made absolute against the current folder. Symbolic links are kept as named.
std::string longPathName(const std::string &path);

// Where the open, save and export dialogs first start, ending in "/": the user's documents
// folder (XDG_DOCUMENTS_DIR of the user's folders file, else ~/Documents) when it exists,
// otherwise the home folder. The program's own folder is a system folder the user cannot write.
std::string documentsFolder();

// The base of the per-user temporary folders, ending in "/": $XDG_RUNTIME_DIR when it is set,
// otherwise the system temporary folder.
std::string tempPath();

// The private per-user working folder for undo snapshots, ending in "/":
// $XDG_RUNTIME_DIR/ZKR/ when the runtime folder is set, otherwise /tmp/ZKR-<uid>/.
std::string defaultTempFolder();

// A working folder for this process alone, beside the default one ("ZKR-<pid>/" or
// "ZKR-<uid>-<pid>/"), for a copy that runs while another holds the default folder.
std::string ownTempFolder();

// Makes sure `folder` is a private folder of this user: creates it with mode 0700 when it is
// missing and narrows its mode when it is wider. A folder that is a symbolic link, not a folder,
// or owned by someone else is refused and left alone. Returns an empty text when the folder can
// be used, otherwise the reason it cannot.
std::string ensurePrivateFolder(const std::string &folder);

// Deletes every file (not sub-folders) in `folder`; failures are ignored.
void deleteFilesIn(const std::string &folder);

}  // namespace zkr
