#pragma once

#include <QString>

namespace zkr {

// Documents name the faces of the classic desktop ("Verdana" is the default diagram's, the
// editors' template is "MS Sans Serif", the about box uses "Tahoma"). Where such a face is not
// installed it is drawn with DejaVu Sans, a metric-alike of Verdana, so that a diagram looks the
// same on every machine. Needs the application object; calling it again changes nothing.
void registerFontSubstitutes();

// The installed family that the face is drawn with: the face itself when it is installed, else
// its registered substitute, else what the font matching picks.
QString drawnFamily(const QString &face);

}  // namespace zkr
