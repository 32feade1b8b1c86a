#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// Creates the editor controls by programmatic identifier ("prj_Ovalin.Ovalin",
// "Framil.Edgeline"). The control libraries are linked, so the typed classes (Ovalin, Edgeline)
// work with qobject_cast on what this returns.
class ControlLoader {
public:
    static QStringList progIds();
    // The control's description, or an empty string for an unknown identifier.
    static QString description(const QString &progId);
    // A new control owned by parent, or nullptr for an unknown identifier.
    static QWidget *create(const QString &progId, QWidget *parent = nullptr);
};
