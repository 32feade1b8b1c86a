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

// The font a dialog starts from: face, size, bold and italic.
QFont fontFromSpec(const FontSpec &spec);
// Face, size in tenths of a point, weight (400 normal, 700 bold), bold and italic of a font.
FontChoice fontChoiceFromFont(const QFont &font);

}  // namespace zkr
