/*
 * Carries out the style commands, which change the document through its writer, and the view
 * toggles, which change stored settings. A style command edits a copy of a LabelStyle and passes
 * it to setStyle; recordChange then marks the document unsaved if the writer saw a difference and
 * records an undo point, and the redraw comes last. A view toggle flips its setting and brings the
 * menu mark, and where needed the window, into line. restoreViewOptions does the same from the
 * settings without flipping them, while drawingEnded takes the style marks from the document.
 */
#include "app/viewopts/view_options.h"

#include <cmath>
#include <optional>
#include <utility>

namespace zkr {

ViewOptions::ViewOptions(ViewOptionsServices services) : m_services(std::move(services)) {}

// ---- Style commands -----------------------------------------------------------------------

void ViewOptions::captionsHide()
{
    toggleStyleFlag(&DiagramDocument::captionStyle, Flag::Hidden, "mnuCaptionsHide");
}

void ViewOptions::captionsBorder()
{
    toggleStyleFlag(&DiagramDocument::captionStyle, Flag::Bordered, "mnuCaptionsBorder");
}

void ViewOptions::probabilitiesHide()
{
    toggleStyleFlag(&DiagramDocument::probabilityStyle, Flag::Hidden, "mnuProbabilitiesHide");
}

void ViewOptions::probabilitiesBorder()
{
    toggleStyleFlag(&DiagramDocument::probabilityStyle, Flag::Bordered, "mnuProbabilitiesBorder");
}

// The member pointer selects the writer's setter. Anything other than captionStyle goes to
// setProbabilityStyle, so a further LabelStyle member would need a branch of its own here.
void ViewOptions::setStyle(LabelStyle DiagramDocument::*style, const LabelStyle &value)
{
    DocumentWriter &writer = m_services.writer;
    recordChange(style == &DiagramDocument::captionStyle ? writer.setCaptionStyle(value)
                                                         : writer.setProbabilityStyle(value));
}

void ViewOptions::toggleStyleFlag(LabelStyle DiagramDocument::*style, Flag flag, const char *itemKey)
{
    LabelStyle target = m_services.writer.document().*style;
    // Refers into the local copy, so the flip below changes only target; the document itself
    // changes in setStyle.
    bool &value = flag == Flag::Hidden ? target.hidden : target.bordered;
    value = !value;
    const bool now = value;
    setStyle(style, target);
    m_services.menu.menubarItemStateSet(itemKey, now);
    redraw();
}

void ViewOptions::invertHorizontally()
{
    recordChange(m_services.writer.setMirrored(!m_services.writer.document().invertHorizontally));
    // The check mark of mnuRTL follows the document when the drawing ends.
    redraw();
}

void ViewOptions::captionsFont() { chooseFont(&DiagramDocument::captionStyle); }
void ViewOptions::probabilitiesFont() { chooseFont(&DiagramDocument::probabilityStyle); }
void ViewOptions::captionsColour() { chooseColour(&DiagramDocument::captionStyle); }
void ViewOptions::probabilitiesColour() { chooseColour(&DiagramDocument::probabilityStyle); }

void ViewOptions::chooseFont(LabelStyle DiagramDocument::*style)
{
    CommonDialogs *cdlg = dialogs();
    if (!cdlg)
        return;
    const std::optional<FontChoice> choice = cdlg->chooseFont((m_services.writer.document().*style).font);
    if (!choice)
        return;
    // The dialog offers no effects, so underline and strikethrough stay as they were.
    LabelStyle changed = m_services.writer.document().*style;
    // Refers into the copy, so each assignment below lands in changed. The size is compared in
    // tenths: 8.25 points rounds to 83, so a choice of 83 leaves 8.25 alone, while a choice of 90
    // stores 9.0.
    FontSpec &font = changed.font;
    font.face = choice->face;
    // Tenths of a point cannot hold every size a file may name (8.25): the same tenths keep it.
    if (choice->sizeTenths != std::lround(font.size * 10))
        font.size = choice->sizeTenths / 10.0;
    font.bold = choice->bold;
    font.weight = choice->weight;
    font.italic = choice->italic;
    setStyle(style, changed);
    redraw();
}

void ViewOptions::chooseColour(LabelStyle DiagramDocument::*style)
{
    CommonDialogs *cdlg = dialogs();
    if (!cdlg)
        return;
    const std::optional<ColourRef> chosen = cdlg->chooseColour((m_services.writer.document().*style).colour);
    if (!chosen)
        return;
    // Copied once the dialog has closed, so the colour is the only part of the current style that
    // is replaced.
    LabelStyle changed = m_services.writer.document().*style;
    changed.colour = *chosen;
    setStyle(style, changed);
    redraw();
}

void ViewOptions::recordChange(bool changed)
{
    // Style changes are saved with the document, so an unsaved one must bring up the
    // save-changes prompt like any other edit.
    if (changed && m_services.markChanged)
        m_services.markChanged();
    // Runs even when changed is false; only the unsaved mark depends on that. The writer's setter
    // has already run as the argument of this call, so the snapshot holds the new state.
    if (m_services.setUndoPoint)
        m_services.setUndoPoint();
}

void ViewOptions::redraw()
{
    if (m_services.diagDraw)
        m_services.diagDraw(RenderMode::EditView);
}

// Null both when no callback is set and when the callback has no dialogs to give; callers must
// check before use.
CommonDialogs *ViewOptions::dialogs()
{
    return m_services.dialogs ? m_services.dialogs() : nullptr;
}

// ---- View toggles -------------------------------------------------------------------------

bool ViewOptions::settingIsOn(const char *setting, const char *defaultValue)
{
    // A default of "" counts as off and "1" as on. Each setting needs the same default wherever it
    // is read or flipped, or a toggle and the restore at load could disagree.
    return m_services.settings.readSetting(setting, defaultValue) == "1";
}

// Stored "1" becomes "0", and any other text becomes "1". The result is the state that was asked
// for, not one read back from the store.
bool ViewOptions::flipSetting(const char *setting, const char *defaultValue)
{
    const bool now = !settingIsOn(setting, defaultValue);
    m_services.settings.writeSetting(setting, now ? "1" : "0");
    return now;
}

void ViewOptions::toggleBar(const char *setting, const char *itemKey,
                            const std::function<void(bool)> &showBar)
{
    // The setting names the hidden state, the menu item the shown one. A store that cannot be
    // written still changes the view for this run.
    const bool hidden = flipSetting(setting, "");
    // With hideToolBar at "", the flip writes "1" and hidden is true, so the item loses its check
    // mark and showBar receives false.
    m_services.menu.menubarItemStateSet(itemKey, !hidden);
    if (showBar)
        showBar(!hidden);
    // Comes after showBar, so the layout is worked out with the bar's new visibility.
    layOut();
}

void ViewOptions::viewMenuBar()
{
    toggleBar(viewsetting::hideMenuBar, "mnuViewMenuBar", m_services.showMenuBar);
}

void ViewOptions::viewToolBar()
{
    toggleBar(viewsetting::hideToolBar, "mnuViewToolBar", m_services.showToolBar);
}

void ViewOptions::viewStatusBar()
{
    toggleBar(viewsetting::hideStatusBar, "mnuViewStatusBar", m_services.showStatusBar);
}

void ViewOptions::viewGuidelines()
{
    const bool on = flipSetting(viewsetting::viewGuidelines, "");
    m_services.menu.menubarItemStateSet("mnuViewGuidelines", on);
    // What the store holds now, as before: a setting that could not be written draws as it was.
    showGuidelines();
    // The drawing must have been told about the guidelines before this, or it would still draw the
    // former state.
    redraw();
}

void ViewOptions::viewGetStart()
{
    // The default "1" makes an unset preference count as on, so the first use of this command
    // writes "0" and clears the check mark.
    const bool on = flipSetting(viewsetting::showGetStart, "1");
    m_services.menu.menubarItemStateSet("mnuViewGetStart", on);
}

void ViewOptions::layOut()
{
    if (m_services.layOut)
        m_services.layOut();
}

// ---- Loading --------------------------------------------------------------------------------

void ViewOptions::restoreViewOptions()
{
    // Both directions are set, so the result does not depend on the items' starting marks.
    struct Bar {
        const char *setting;
        const char *itemKey;
        // A reference to the callback in m_services, not a copy; the array lives only for this
        // call, so it cannot outlast it.
        const std::function<void(bool)> &show;
    };
    const Bar bars[] = {
        {viewsetting::hideMenuBar, "mnuViewMenuBar", m_services.showMenuBar},
        {viewsetting::hideToolBar, "mnuViewToolBar", m_services.showToolBar},
        {viewsetting::hideStatusBar, "mnuViewStatusBar", m_services.showStatusBar},
    };
    for (const Bar &bar : bars) {
        const bool hidden = settingIsOn(bar.setting, "");
        if (bar.show)
            bar.show(!hidden);
        m_services.menu.menubarItemStateSet(bar.itemKey, !hidden);
    }
    m_services.menu.menubarItemStateSet("mnuViewGuidelines", settingIsOn(viewsetting::viewGuidelines, ""));
    m_services.menu.menubarItemStateSet("mnuViewGetStart", settingIsOn(viewsetting::showGetStart, "1"));
    // Reads the setting rather than taking a state, so it needs no argument from the lines above;
    // no drawing is requested here.
    showGuidelines();
    // One layout after all three bars are set, instead of one for each bar.
    layOut();
}

// Shared by the toggle and the restore: both pass on what the store holds at the time of the call.
void ViewOptions::showGuidelines()
{
    if (m_services.showGuidelines)
        m_services.showGuidelines(settingIsOn(viewsetting::viewGuidelines, ""));
}

void ViewOptions::drawingEnded()
{
    const DiagramDocument &doc = m_services.writer.document();
    m_services.menu.menubarItemStateSet("mnuCaptionsHide", doc.captionStyle.hidden);
    m_services.menu.menubarItemStateSet("mnuProbabilitiesHide", doc.probabilityStyle.hidden);
    m_services.menu.menubarItemStateSet("mnuCaptionsBorder", doc.captionStyle.bordered);
    m_services.menu.menubarItemStateSet("mnuProbabilitiesBorder", doc.probabilityStyle.bordered);
    // No other method here sets this mark, so invertHorizontally depends on this call to show its
    // result.
    m_services.menu.menubarItemStateSet("mnuRTL", doc.invertHorizontally);
}

CommandMap ViewOptions::commandHandlers()
{
    // The handlers capture this, so the ViewOptions must stay at its address and outlive the
    // returned map. The keys of the toggles match the item keys used for the check marks.
    return {
        {"mnuCaptionsHide", [this] { captionsHide(); }},
        {"mnuCaptionsBorder", [this] { captionsBorder(); }},
        {"mnuCaptionsFont", [this] { captionsFont(); }},
        {"mnuCaptionsColour", [this] { captionsColour(); }},
        {"mnuProbabilitiesHide", [this] { probabilitiesHide(); }},
        {"mnuProbabilitiesBorder", [this] { probabilitiesBorder(); }},
        {"mnuProbabilitiesFont", [this] { probabilitiesFont(); }},
        {"mnuProbabilitiesColour", [this] { probabilitiesColour(); }},
        {"mnuRTL", [this] { invertHorizontally(); }},
        {"mnuViewMenuBar", [this] { viewMenuBar(); }},
        {"mnuViewToolBar", [this] { viewToolBar(); }},
        {"mnuViewStatusBar", [this] { viewStatusBar(); }},
        {"mnuViewGuidelines", [this] { viewGuidelines(); }},
        {"mnuViewGetStart", [this] { viewGetStart(); }},
    };
}

}  // namespace zkr
