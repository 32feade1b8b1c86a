#pragma once

#include "services/command_map.h"
#include "services/host_services.h"

#include <functional>
#include <string>

namespace zkr {

namespace viewsetting {
inline constexpr const char *zoomPercent = "viewZoomPercent";
}  // namespace viewsetting

// The zoom steps of View > Zoom In and Zoom Out, in per cent; the least and the most.
namespace zoomsteps {
inline constexpr int least = 25;
inline constexpr int most = 400;
// The next step above (or below) a factor that need not be a step itself.
int above(int percent);
int below(int percent);
// Any factor held within the least and the most; a reading that is no number is 100.
int clamped(int percent);
int parsed(const std::string &text);
}  // namespace zoomsteps

// A point of the viewport, in pixels.
struct ZoomAnchor {
    int x = 0;
    int y = 0;
};

struct ZoomOptionServices {
    SettingsStore &settings;
    // Shows the edit view at a factor (per cent) and draws it again; anchor is the point of
    // the viewport that keeps showing the same part of the diagram (none: the top left).
    std::function<void(int percent, const ZoomAnchor *anchor)> apply;
    // The factor at which the diagram's size fits the viewport.
    std::function<int()> fittingPercent;
    // Puts the factor on the status line ("100%").
    std::function<void(const std::string &text)> showFactor;
};

// View > Zoom In (Ctrl++ and Ctrl+=), Zoom Out (Ctrl+-), Actual Size (Ctrl+0) and Fit to
// Window, and Ctrl+wheel over the diagram. The zoom is a setting of the user, never of the
// document: it changes what the edit view shows, not the document's size nor any output.
class ZoomOption {
public:
    explicit ZoomOption(ZoomOptionServices services);

    void zoomIn();
    void zoomOut();
    void actualSize();
    void fitToWindow();
    // Wheel notches with Ctrl held (positive: away from the user, zoom in), around a point.
    void wheel(int notches, ZoomAnchor anchor);
    // At load: the factor the settings remember.
    void restore();

    int percent() const { return m_percent; }

    // Menu key -> command: "mnuZoomIn", "mnuZoomOut", "mnuZoomActual", "mnuZoomFit".
    CommandMap commandHandlers();

private:
    void setPercent(int percent, const ZoomAnchor *anchor);

    ZoomOptionServices m_services;
    int m_percent = 100;
};

}  // namespace zkr
