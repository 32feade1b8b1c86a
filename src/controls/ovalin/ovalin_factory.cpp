// Entry points for hosts that load the library by file and know only identifiers.
#include "ovalin.h"

#include <cstring>

extern "C" OVALIN_EXPORT QWidget *zkrCreateControl(const char *progId, QWidget *parent)
{
    if (progId && std::strcmp(progId, Ovalin::ProgId) == 0)
        return new Ovalin(parent);
    return nullptr;
}

extern "C" OVALIN_EXPORT const char *zkrControlDescription(const char *progId)
{
    if (progId && std::strcmp(progId, Ovalin::ProgId) == 0)
        return Ovalin::Description;
    return nullptr;
}
