#include "output/diagram_print.h"

#include "output/output_text.h"
#include "output/cups_job_status.h"
#include "output/output_report.h"
#include "view/wait_pointer.h"
#include "core/render/print_image.h"
#include "core/render/render_failure.h"

#include <QFile>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include <cmath>
#include <optional>

namespace zkr {

namespace {
const char *const kSource = "frmMain.printDiag";
const char *const kErrorPrefix = QT_TRANSLATE_NOOP("zkr::Output", "Error printing diagram: ");
const char *const kPrintingText = QT_TRANSLATE_NOOP("zkr::Output", "Printing diagram...");
const char *const kNoPrinterText = QT_TRANSLATE_NOOP(
    "zkr::Output", "No printer is installed: choose \"Print to File (PDF)\" in the print dialog to save the "
                   "page as a PDF file.");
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

int DiagramPrint::dotsPerInch() const
{
    // One unit of the page is one display pixel, so the renderer draws the diagram at its
    // nominal size; the page stays vectors whatever this resolution.
    return static_cast<int>(std::lround(kTwipsPerInch / m_canvas.twipsPerPixel().x));
}

std::optional<OutputFailure> DiagramPrint::paintPage(QPrinter &printer)
{
    printer.setFullPage(false);
    printer.setDocName(QString::fromStdString(outputText(QT_TRANSLATE_NOOP("zkr::Output", "Tree Diagram"))));
    printer.setResolution(dotsPerInch());
    QPainter painter;
    if (!painter.begin(&printer))
        return rejected();
    // The painter's origin is the top-left of the printable area. A diagram larger than that
    // area is cut off at its edges, on this one page, as a printer that cannot reach its
    // margins would.
    painter.setClipRect(QRectF(QPointF(0, 0), printer.pageRect(QPrinter::DevicePixel).size()));
    try {
        SurfaceState state;
        paintDiagram(painter, m_canvas.document(), RenderMode::PrintView, m_canvas.printViewOptions(),
                     m_canvas.twipsPerPixel(), state);
    } catch (const RenderFailure &failure) {
        printer.abort();
        painter.end();
        return OutputFailure{failure.number(), failure.what(), kSource};
    }
    const bool ended = painter.end();
    if (!ended || printer.printerState() == QPrinter::Error || printer.printerState() == QPrinter::Aborted)
        return rejected();
    if (printer.outputFormat() == QPrinter::NativeFormat)
        return lastCupsRequestFailure(kSource);
    return std::nullopt;
}

void DiagramPrint::printDiag()
{
    WaitPointer wait;
    // With no printer installed the dialog still offers a PDF file; the status line says so.
    const bool noPrinter = QPrinterInfo::availablePrinters().isEmpty();
    m_status.statusHandler(StatusPrn, outputText(noPrinter ? kNoPrinterText : kPrintingText));
    const auto choice = m_dialogs.print();
    if (!choice) {
        m_status.statusHandler(StatusOk, "");
        return;
    }

    // Only the printer is taken from the dialog: copies, orientation and paper stay the
    // printer's defaults.
    std::optional<QPrinter> printer;
    if (!choice->pdfFile.empty()) {
        printer.emplace(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(QFile::decodeName(QByteArray::fromStdString(choice->pdfFile)));
    } else if (const auto info = installedPrinter(choice->printerName)) {
        printer.emplace(*info, QPrinter::HighResolution);
    } else {
        m_status.statusHandler(StatusErr,
                               outputText(QT_TRANSLATE_NOOP("zkr::Output", "Selected printer not available.")));
        return;
    }
    if (const auto failure = paintPage(*printer)) {
        reportOutputFailure(m_reporter, m_status, *failure, outputText(kErrorPrefix));
        return;
    }
    m_status.statusHandler(StatusOk, outputText(QT_TRANSLATE_NOOP("zkr::Output", "Finished printing.")));
}

void DiagramPrint::printPreview()
{
    m_status.statusHandler(StatusPrn, outputText(QT_TRANSLATE_NOOP("zkr::Output", "Showing the page preview...")));
    std::optional<OutputFailure> failure;
    m_dialogs.printPreview(dotsPerInch(), [&](QPrinter &printer) {
        if (!failure)
            failure = paintPage(printer);
    });
    if (failure) {
        reportOutputFailure(m_reporter, m_status, *failure, outputText(kErrorPrefix));
        return;
    }
    m_status.statusHandler(StatusOk, "");
}

}  // namespace zkr
