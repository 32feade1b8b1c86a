#pragma once

#include <QString>
#include <QStringList>

namespace zkr {

// Qt name filters for a filter text of pairs, all joined by "|":
// "Diagrams (*.zkr)|*.zkr|All Files (*.*)|*.*" gives "Diagrams (*.zkr)" and "All Files (*)".
// Patterns within a pair are separated by ";". A description that already ends with its own
// patterns in parentheses is not given them twice; "*.*" becomes "*", so files without a dot
// in their name are listed too. A description left without a pattern is dropped.
QStringList nameFiltersFromFilterText(const QString &filterText);

// The 0-based position of a 1-based filter index among count filters; an index out of range
// selects the first filter.
int filterPosition(int filterIndex, int count);

// The one extension a Qt name filter lists ("svg" for "SVG Files (*.svg)"); empty for a filter
// of several patterns or of all files.
QString filterExtension(const QString &nameFilter);

// The path with "." and the extension appended when its file name has no extension of its own.
// An empty extension or an empty file name leaves the path as it is.
QString withDefaultExtension(const QString &path, QString extension);

}  // namespace zkr
