#pragma once

#include "core/model/diagram_document.h"

#include <QVariant>

class QObject;

namespace zkr {

// Writes a property of a hosted control by its published name ("Tag", "MaxLength"), unless it
// already holds that value. A name the control does not publish changes nothing and gives
// false.
bool setControlProperty(QObject *control, const char *name, const QVariant &value);

// Colours go as the control publishes them: a QColor property gets a QColor, an integer
// property the colour reference itself.
bool setControlColour(QObject *control, const char *name, ColourRef colour);

// Reads a published property; an invalid QVariant when the control has no such property.
QVariant controlProperty(const QObject *control, const char *name);

// Calls a published method without arguments ("MenuHide"); false when there is none.
bool invokeControlMethod(QObject *control, const char *name);

}  // namespace zkr
