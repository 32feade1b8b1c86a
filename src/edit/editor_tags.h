#pragma once

#include <QString>

namespace zkr::edit {

// An editor's Tag is its node's index followed by a letter: "12S" for a caption, "12M", "12T"
// or "12B" for a decimal, a numerator or a denominator.

// The tag of node's caption editor.
QString captionTag(int node);

// The number the tag starts with (blanks before it skipped), 0 when it starts with none.
int tagLeadingNumber(const QString &tag);

// The node index of a caption tag read as the node menu reads it: every "S" deleted and the
// rest taken as a 16-bit number; 0 when the rest is not one.
int captionTagIndex(const QString &tag);

// The role letter of a probability tag: the tag with every occurrence of its node index,
// written in decimal, deleted ("12T" gives "T").
QString probabilityTagRole(const QString &tag);

}  // namespace zkr::edit
