#pragma once

#include "core/model/twips_per_pixel.h"

#include <QSize>

class QWidget;

namespace zkr {

// The settings of the hidden template element of capText: every caption editor starts from
// them. Sizes in the tables are twips; the template size is converted per axis.
void applyCaptionTemplate(QWidget *element);
QSize captionTemplateSize(TwipsPerPixel tpp);  // 915 x 255 twips

// The settings of the hidden template element of probText.
void applyProbabilityTemplate(QWidget *element);
QSize probabilityTemplateSize(TwipsPerPixel tpp);  // 855 x 255 twips

}  // namespace zkr
