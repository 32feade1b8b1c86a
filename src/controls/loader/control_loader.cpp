#include "control_loader.h"

#include "edgeline.h"
#include "ovalin.h"

#include <QWidget>

// A table over the linked libraries rather than QLibrary: a library opened by file could be a
// second copy of one already linked, whose classes would then not cast to the host's, and a
// missing library shows up when the program starts instead of at the first redraw.
namespace {
struct Entry {
    const char *progId;
    const char *description;
    QWidget *(*create)(QWidget *parent);
};

const Entry entries[] = {
    {Ovalin::ProgId, Ovalin::Description, [](QWidget *p) -> QWidget * { return new Ovalin(p); }},
    {Edgeline::ProgId, Edgeline::Description,
     [](QWidget *p) -> QWidget * { return new Edgeline(p); }},
};

const Entry *find(const QString &progId)
{
    for (const Entry &entry : entries) {
        if (progId == QLatin1String(entry.progId))
            return &entry;
    }
    return nullptr;
}
}  // namespace

QStringList ControlLoader::progIds()
{
    QStringList ids;
    for (const Entry &entry : entries)
        ids << QString::fromLatin1(entry.progId);
    return ids;
}

QString ControlLoader::description(const QString &progId)
{
    const Entry *entry = find(progId);
    return entry ? QString::fromLatin1(entry->description) : QString();
}

QWidget *ControlLoader::create(const QString &progId, QWidget *parent)
{
    const Entry *entry = find(progId);
    return entry ? entry->create(parent) : nullptr;
}
