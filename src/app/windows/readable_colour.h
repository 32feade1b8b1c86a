#pragma once

#include <QColor>

namespace zkr {

// Contrast ratio of two colours as WCAG 2 defines it, from 1 (same) to 21 (black on white).
double contrastRatio(const QColor &a, const QColor &b);

// `wanted` when it stands out from `background` by at least `minimum`; otherwise `wanted` mixed
// towards white (on a dark background) or black (on a light one) just far enough to.
QColor readableColour(const QColor &wanted, const QColor &background, double minimum = 4.5);

}  // namespace zkr
