#include "app/editopts/grow_to_fit_option.h"

namespace zkr {

namespace {
const char *const kSetting = "editGrowToFit";
const char *const kMenuKey = "mnuGrowToFit";
}  // namespace

bool GrowToFitOption::on()
{
    return m_settings.readSetting(kSetting, "1") != "0";
}

void GrowToFitOption::toggle()
{
    m_settings.writeSetting(kSetting, on() ? "0" : "1");
    restore();
}

void GrowToFitOption::restore()
{
    // What the store holds now: a setting that could not be written keeps its mark.
    m_menu.menubarItemStateSet(kMenuKey, on());
}

CommandMap GrowToFitOption::commandHandlers()
{
    return {{kMenuKey, [this] { toggle(); }}};
}

}  // namespace zkr
