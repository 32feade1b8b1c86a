#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

namespace ControlKit {

// Stored properties in the order they were written: name, value.
using PropertyBag = QList<QPair<QString, QVariant>>;

// The stored value of name, or fallback when the bag has no such entry.
inline QVariant bagValue(const PropertyBag &bag, const QString &name, const QVariant &fallback)
{
    for (const auto &entry : bag) {
        if (entry.first == name)
            return entry.second;
    }
    return fallback;
}

// Appends the entry unless the value equals the write default.
template <typename T>
void bagPutUnless(PropertyBag &bag, const QString &name, const T &value, const T &writeDefault)
{
    if (!(value == writeDefault))
        bag.append({name, QVariant::fromValue(value)});
}

template <typename T>
void bagPut(PropertyBag &bag, const QString &name, const T &value)
{
    bag.append({name, QVariant::fromValue(value)});
}

}  // namespace ControlKit
