/*
 * Turns zoom commands and wheel notches into a percentage, which setPercent clamps, stores as a
 * setting, applies to the view and shows as text. The steps decide where zooming in and out stops,
 * while fitting to the window may land between them.
 */
#include "app/viewopts/zoom_option.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <utility>

namespace zkr {

namespace zoomsteps {

namespace {

// Must stay ascending, with least first and most last: above and below return the first match they
// meet. From 95, above gives 100 and below gives 90.
constexpr std::array<int, 13> kSteps{25, 33, 50, 67, 75, 90, 100, 110, 125, 150, 200, 300, 400};

}  // namespace

int above(int percent)
{
    for (const int step : kSteps)
        if (step > percent)
            return step;
    return most;
}

int below(int percent)
{
    for (auto it = kSteps.rbegin(); it != kSteps.rend(); ++it)
        if (*it < percent)
            return *it;
    return least;
}

int clamped(int percent)
{
    return std::clamp(percent, least, most);
}

int parsed(const std::string &text)
{
    int value = 0;
    const char *end = text.data() + text.size();
    // The whole text must be a number that fits an int: "100%" or an empty text gives 100, while
    // "500" is clamped to 400.
    const auto [at, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || at != end)
        return 100;
    return clamped(value);
}

}  // namespace zoomsteps

ZoomOption::ZoomOption(ZoomOptionServices services) : m_services(std::move(services)) {}

void ZoomOption::zoomIn() { setPercent(zoomsteps::above(m_percent), nullptr); }
void ZoomOption::zoomOut() { setPercent(zoomsteps::below(m_percent), nullptr); }
void ZoomOption::actualSize() { setPercent(100, nullptr); }

void ZoomOption::fitToWindow()
{
    if (m_services.fittingPercent)
        setPercent(m_services.fittingPercent(), nullptr);
}

void ZoomOption::wheel(int notches, ZoomAnchor anchor)
{
    // Steps are gathered first, so two notches from 100 go through 110 to 125 with one write and
    // one draw.
    int percent = m_percent;
    for (int i = 0; i < notches; ++i)
        percent = zoomsteps::above(percent);
    for (int i = 0; i > notches; --i)
        percent = zoomsteps::below(percent);
    setPercent(percent, &anchor);
}

void ZoomOption::restore()
{
    // Applies the factor even when it equals the initial 100, which setPercent would skip, and
    // writes nothing back.
    m_percent = zoomsteps::parsed(m_services.settings.readSetting(viewsetting::zoomPercent, "100"));
    if (m_services.apply)
        m_services.apply(m_percent, nullptr);
    if (m_services.showFactor)
        m_services.showFactor(std::to_string(m_percent) + "%");
}

void ZoomOption::setPercent(int percent, const ZoomAnchor *anchor)
{
    percent = zoomsteps::clamped(percent);
    if (percent != m_percent) {
        m_percent = percent;
        m_services.settings.writeSetting(viewsetting::zoomPercent, std::to_string(percent));
        if (m_services.apply)
            m_services.apply(percent, anchor);
    }
    if (m_services.showFactor)
        m_services.showFactor(std::to_string(m_percent) + "%");
}

CommandMap ZoomOption::commandHandlers()
{
    return {
        {"mnuZoomIn", [this] { zoomIn(); }},
        {"mnuZoomOut", [this] { zoomOut(); }},
        {"mnuZoomActual", [this] { actualSize(); }},
        {"mnuZoomFit", [this] { fitToWindow(); }},
    };
}

}  // namespace zkr
