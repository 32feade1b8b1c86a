#pragma once

#include "core/model/diagram_document.h"
#include "services/host_services.h"

#include <QColor>
#include <QFont>

#include <array>

namespace zkr {

using CustomColours = std::array<ColourRef, 16>;

// The sixteen custom colours of the colour dialog when the caller gives none: the system
// colours 0 to 15 of the classic desktop scheme (scroll bar, desktop, active caption, ...).
CustomColours defaultCustomColours();

// A colour reference to a QColor. A system-colour reference (high bit set) takes its colour from
// systemColours when its index is below 16, and is black otherwise.
QColor colourFromRef(ColourRef ref, const CustomColours &systemColours);
// 0x00BBGGRR of the colour, alpha dropped.
ColourRef refFromColour(const QColor &colour);

// The font a dialog starts from: size, bold and italic, and the face as it is drawn (a face
// that is not installed shows as the family that stands for it).
QFont fontFromSpec(const FontSpec &spec);
// Face, size in tenths of a point, weight (400 normal, 700 bold), bold and italic of a font.
FontChoice fontChoiceFromFont(const QFont &font);
// The choice of a font dialog that started from fontFromSpec(current) as shown: what the user
// left alone keeps the document's own value, so the stand-in family keeps the document's face
// name and a size the dialog could only show rounded keeps its fraction.
FontChoice fontChoiceFromDialog(const FontSpec &current, const QFont &shown, const QFont &selected);

}  // namespace zkr
