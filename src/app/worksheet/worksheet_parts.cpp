/*
 * Wires the worksheet features to the services they share and gathers their menu handlers into one
 * map. The three parts keep no link to each other; the window reaches them through commands().
 */
#include "app/worksheet/worksheet_parts.h"

#include "view/diagram_canvas.h"

namespace zkr {

WorksheetParts::WorksheetParts(const WorksheetServices &s)
    : m_version({s.settings, s.menu, [&canvas = s.canvas](const SheetOptions &sheet) { canvas.setSheet(sheet); }}),
      m_blank({s.writer, s.status, s.setUndoPoint, s.redraw,
               [window = s.window](const QStringList &items) { return chooseBlankRule(window, items); }}),
      m_export({s.output, s.status, s.reporter, s.dialogs, s.appState}), m_toggleFocusedGap(s.toggleFocusedGap)
{
}

CommandMap WorksheetParts::commands()
{
    // The handlers added below capture this, so the map must not be called after this object is
    // gone.
    CommandMap commands = m_version.commandHandlers();
    commands["mnuLeaveBlank"] = [this] {
        if (m_toggleFocusedGap)
            m_toggleFocusedGap();
    };
    commands["mnuBlankRules"] = [this] { m_blank.run(); };
    commands["mnuExportWorksheetAndKey"] = [this] { m_export.exportBoth(); };
    return commands;
}

}  // namespace zkr
