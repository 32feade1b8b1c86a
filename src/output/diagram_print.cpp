#include "output/diagram_print.h"

#include "output/output_text.h"
#include "output/cups_job_status.h"
#include "output/output_report.h"
#include "view/wait_pointer.h"
#include "core/render/print_image.h"
#include "core/render/render_failure.h"

#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include <cmath>
#include <optional>

namespace zkr {

namespace {
const char *const kSource = "frmMain.printDiag";
const char *const kErrorPrefix = QT_TRANSLATE_NOOP("zkr::Output", "Error printing diagram: ");
constexpr double kTwipsPerInch = 1440.0;

std::optional<QPrinterInfo> installedPrinter(const std::string &name)
{
    // The whole name counts: queues that share a long prefix are different printers.
    const QString wanted = QString::fromStdString(name);
    for (const QPrinterInfo &info : QPrinterInfo::availablePrinters()) {
        if (info.printerName() == wanted)
            return info;
    }
    return std::nullopt;
}

OutputFailure rejected()
{
    return {kPrinterFailureNumber,
            outputText(QT_TRANSLATE_NOOP("zkr::Output", "The printer did not accept the print job.")), kSource};
}
}  // namespace

DiagramPrint::DiagramPrint(StatusLine &status, ProblemReporter &reporter, CommonDialogs &dialogs,
                           OutputCanvas &canvas)
    : m_status(status), m_reporter(reporter), m_dialogs(dialogs), m_canvas(canvas)
{
}

void DiagramPrint::printDiag()
{
    WaitPointer wait;
    m_status.statusHandler(StatusPrn, outputText(QT_TRANSLATE_NOOP("zkr::Output", "Printing diagram...")));
    const auto choice = m_dialogs.print();
    if (!choice)
        return;
    const auto info = installedPrinter(choice->printerName);
    if (!info) {
        m_status.statusHandler(StatusErr,
                               outputText(QT_TRANSLATE_NOOP("zkr::Output", "Selected printer not available.")));
        return;
    }

    // Only the printer is taken from the dialog: copies, orientation and paper stay the
    // printer's defaults.
    QPrinter printer(*info, QPrinter::HighResolution);
    printer.setFullPage(false);
    printer.setDocName(QString::fromStdString(outputText(QT_TRANSLATE_NOOP("zkr::Output", "Tree Diagram"))));
    // One unit of the page is one display pixel, so the renderer draws the diagram at its
    // nominal size; the page stays vectors whatever this resolution.
    const TwipsPerPixel tpp = m_canvas.twipsPerPixel();
    printer.setResolution(static_cast<int>(std::lround(kTwipsPerInch / tpp.x)));

    QPainter painter;
    if (!painter.begin(&printer)) {
        reportOutputFailure(m_reporter, m_status, rejected(), outputText(kErrorPrefix));
        return;
    }
    // The painter's origin is the top-left of the printable area. A diagram larger than that
    // area is cut off at its edges, on this one page, as a printer that cannot reach its
    // margins would.
    painter.setClipRect(QRectF(QPointF(0, 0), printer.pageRect(QPrinter::DevicePixel).size()));
    try {
        SurfaceState state;
        paintDiagram(painter, m_canvas.document(), RenderMode::PrintView, m_canvas.printViewOptions(), tpp, state);
    } catch (const RenderFailure &failure) {
        printer.abort();
        painter.end();
        reportOutputFailure(m_reporter, m_status, {failure.number(), failure.what(), kSource}, kErrorPrefix);
        return;
    }
    const bool ended = painter.end();
    if (!ended || printer.printerState() == QPrinter::Error || printer.printerState() == QPrinter::Aborted) {
        reportOutputFailure(m_reporter, m_status, rejected(), outputText(kErrorPrefix));
        return;
    }
    if (printer.outputFormat() == QPrinter::NativeFormat) {
        if (const auto failure = lastCupsRequestFailure(kSource)) {
            reportOutputFailure(m_reporter, m_status, *failure, outputText(kErrorPrefix));
            return;
        }
    }
    m_status.statusHandler(StatusOk, outputText(QT_TRANSLATE_NOOP("zkr::Output", "Finished printing.")));
}

}  // namespace zkr
