#pragma once

#include <QColor>
#include <QPalette>
#include <QtGlobal>

namespace ControlKit {

// A colour reference is 0x00BBGGRR, or 0x800000nn for the system colour with index nn.
using ColourRef = quint32;

constexpr ColourRef SystemColourFlag = 0x80000000u;
constexpr ColourRef ButtonFaceRef = SystemColourFlag | 15u;

// The colour a reference stands for; system colours come from the given palette.
QColor colourFromRef(ColourRef ref, const QPalette &palette);

// The reference of a plain colour (alpha ignored).
ColourRef refFromColour(const QColor &colour);

}  // namespace ControlKit
