#pragma once

#include "core/model/diagram_document.h"

#include <QColor>
#include <QFont>

namespace zkr {

// A document colour reference (0x00BBGGRR) as a Qt colour.
QColor toQColor(ColourRef colour);

// A Qt colour as a document colour reference.
ColourRef toColourRef(const QColor &colour);

// The Qt font for a document font; fontconfig supplies the nearest installed face.
QFont toQFont(const FontSpec &font);

}  // namespace zkr
