/*
 * Wires the output commands to the shared services; the picture member is declared first because
 * the clipboard and export members are constructed with a reference to it.
 */
#include "output/diagram_output.h"

namespace zkr {

DiagramOutput::DiagramOutput(const OutputServices &services)
    : m_picture(services.canvas, services.status, services.reporter),
      m_clipboard(m_picture, services.canvas, services.status, services.reporter),
      m_export(m_picture, services.canvas, services.status, services.reporter, services.dialogs, services.appState,
               services.settings, services.exportChoices),
      m_print(services.status, services.reporter, services.dialogs, services.canvas)
{
}

}  // namespace zkr
