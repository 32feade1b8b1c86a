/*
 * Reaches a control's properties and methods by name through Qt's meta-object, so callers need not
 * know its class.
 */
#include "view/control_properties.h"

#include "core/render/qt_style.h"

#include <QColor>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QObject>

namespace zkr {

namespace {
// Finds declared properties only, inherited ones included; a dynamic property counts as unknown
// and yields an invalid result.
QMetaProperty findProperty(const QObject *control, const char *name)
{
    const QMetaObject *mo = control->metaObject();
    const int i = mo->indexOfProperty(name);
    return i >= 0 ? mo->property(i) : QMetaProperty();
}
}  // namespace

bool setControlProperty(QObject *control, const char *name, const QVariant &value)
{
    const QMetaProperty p = findProperty(control, name);
    if (!p.isValid() || !p.isWritable())
        return false;
    // Writing a value a control already holds changes nothing but costs a relayout; redraws
    // write mostly such values to reused editors.
    if (p.isReadable() && p.read(control) == value)
        return true;
    return p.write(control, value);
}

bool setControlColour(QObject *control, const char *name, ColourRef colour)
{
    const QMetaProperty p = findProperty(control, name);
    if (!p.isValid() || !p.isWritable())
        return false;
    // Converted before the comparison below, so that a QColor property is compared with a QColor.
    const QVariant value = p.metaType() == QMetaType::fromType<QColor>()
        ? QVariant(toQColor(colour)) : QVariant::fromValue(colour);
    if (p.isReadable() && p.read(control) == value)
        return true;
    return p.write(control, value);
}

QVariant controlProperty(const QObject *control, const char *name)
{
    const QMetaProperty p = findProperty(control, name);
    return p.isValid() ? p.read(control) : QVariant();
}

bool invokeControlMethod(QObject *control, const char *name)
{
    const QMetaObject *mo = control->metaObject();
    // The lookup needs the full signature: "MenuHide" is sought as "MenuHide()", so a method that
    // requires arguments is not found.
    const int i = mo->indexOfMethod((QByteArray(name) + "()").constData());
    // Signals share the method index, and invoking one would emit it.
    if (i < 0 || mo->method(i).methodType() == QMetaMethod::Signal)
        return false;
    // Runs before returning; the result says whether the call was made, not what the method
    // returned.
    return mo->method(i).invoke(control, Qt::DirectConnection);
}

}  // namespace zkr
