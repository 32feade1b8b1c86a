/*
 * Turns two stored settings, on or off and the number format, into one PathEnds value for the
 * drawing and three check marks. A command writes its setting, then apply() reads the store back
 * and passes the result on before the redraw, so the new picture uses it.
 */
#include "app/viewopts/path_end_options.h"

namespace zkr {

PathEndOptions::PathEndOptions(PathEndOptionsServices services) : m_services(std::move(services)) {}

PathEnds PathEndOptions::shown()
{
    if (m_services.settings.readSetting(viewsetting::pathEnds, "") != "1")
        return PathEnds::Off;
    return m_services.settings.readSetting(viewsetting::pathEndsAsDecimals, "") == "1"
               ? PathEnds::Decimals
               : PathEnds::Fractions;
}

void PathEndOptions::apply()
{
    // What the store holds now: a setting that could not be written draws as it was.
    const PathEnds now = shown();
    // Read apart from shown(), whose Off hides the format: the two format items keep their marks
    // while the labels are off.
    const bool decimals =
        m_services.settings.readSetting(viewsetting::pathEndsAsDecimals, "") == "1";
    m_services.menu.menubarItemStateSet("mnuViewPathEnds", now != PathEnds::Off);
    m_services.menu.menubarItemStateSet("mnuShowFractions", !decimals);
    m_services.menu.menubarItemStateSet("mnuShowDecimals", decimals);
    if (m_services.show)
        m_services.show(now);
}

void PathEndOptions::viewPathEnds()
{
    // Text other than "1" reads as Off, so the first use, with nothing stored, writes "1".
    m_services.settings.writeSetting(viewsetting::pathEnds, shown() == PathEnds::Off ? "1" : "0");
    apply();
    if (m_services.redraw)
        m_services.redraw();
}

void PathEndOptions::showFractions()
{
    // Only the format changes; labels that are off stay off.
    m_services.settings.writeSetting(viewsetting::pathEndsAsDecimals, "0");
    apply();
    if (m_services.redraw)
        m_services.redraw();
}

void PathEndOptions::showDecimals()
{
    m_services.settings.writeSetting(viewsetting::pathEndsAsDecimals, "1");
    apply();
    if (m_services.redraw)
        m_services.redraw();
}

void PathEndOptions::restore()
{
    apply();
}

CommandMap PathEndOptions::commandHandlers()
{
    return {
        {"mnuViewPathEnds", [this] { viewPathEnds(); }},
        {"mnuShowFractions", [this] { showFractions(); }},
        {"mnuShowDecimals", [this] { showDecimals(); }},
    };
}

}  // namespace zkr
