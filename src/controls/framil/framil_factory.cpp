// Entry points for hosts that load the library by file and know only identifiers.
#include "edgeline.h"

#include <cstring>

extern "C" FRAMIL_EXPORT QWidget *zkrCreateControl(const char *progId, QWidget *parent)
{
    if (progId && std::strcmp(progId, Edgeline::ProgId) == 0)
        return new Edgeline(parent);
    return nullptr;
}

extern "C" FRAMIL_EXPORT const char *zkrControlDescription(const char *progId)
{
    if (progId && std::strcmp(progId, Edgeline::ProgId) == 0)
        return Edgeline::Description;
    return nullptr;
}
