/*
 * Turns mouse events on the bare canvas into edits of the diagram. An event filter on the canvas
 * converts each position from pixels to twips and passes it to the press, move and release
 * handlers, which hit-test it against the document. A press on the root opens its menu. A press on
 * the grip starts a drag by setting m_flag3 to 1; moves then write the new size into the document
 * with occasional previews, and the release ends the drag, records the undo point and redraws.
 * While no drag runs, moves only update the marker, the pointer shape and the status line.
 */
#include "edit/canvas_interaction.h"

#include "edit/edit_context.h"
#include "core/base/guarded.h"
#include "edit/node_menu.h"
#include "core/model/number_format.h"
#include "view/control_array.h"
#include "view/label_editor.h"
#include "view/diagram_canvas.h"
#include "view/pic_canvas.h"
#include "view/wait_pointer.h"
#include "core/render/geometry.h"

#include <QApplication>

#include <optional>
#include <QCoreApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>
#include <vector>

namespace zkr::edit {

namespace {

// Side of the hover marker, which is centred on the root: at 15 twips per pixel, 135 twips make a
// square of 9 pixels.
constexpr double kMarkerTwips = 135;
const QColor kMarkerColour(0x80, 0x00, 0x00);

constexpr double kDeadZoneTwips = 2;     // a move this close to the corner is no move
constexpr double kRightStopTwips = 20;   // the corner never reaches the canvas's last twips
constexpr double kPreviewPixels = 20;    // accumulated movement between two previews
constexpr double kSmallestPixels = 50;   // the diagram is never made smaller

}  // namespace

SelectionBox::SelectionBox(QWidget *canvas, QSize size) : QWidget(canvas)
{
    setObjectName(QStringLiteral("selectionBox"));
    // Presses and moves pass through the marker, and childAt skips it. Without this the marker
    // would count as an editor in eventFilter, and a click on the root it covers would not open
    // the menu.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    resize(size);
    hide();
}

void SelectionBox::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(kMarkerColour);
    // A quarter of the shorter side keeps the square shape recognisable: 9 by 9 pixels gives a
    // radius of 2.25.
    const double radius = std::min(width(), height()) / 4.0;
    p.drawRoundedRect(QRectF(rect()), radius, radius);
}

CanvasInteraction::CanvasInteraction(EditContext &context, QObject *parent)
    : QObject(parent), m_context(context)
{
    PicCanvas *canvas = context.picCanvas();
    const TwipsPerPixel tpp = context.twipsPerPixel();
    // The canvas is the marker's parent and deletes it. Its size is computed once, here; later
    // moves only change its position.
    m_selectionBox = new SelectionBox(
        canvas, QSize(int(std::lround(kMarkerTwips / tpp.x)), int(std::lround(kMarkerTwips / tpp.y))));
    // Without tracking, Qt sends moves only while a button is held, so neither the marker nor the
    // grip's pointer would appear on hovering.
    canvas->setMouseTracking(true);
    // A click on the bare canvas ends the typing in an editor, as leaving it with Tab does. The
    // canvas takes the keyboard first and is reached with Tab, so Tab from it reaches the labels.
    canvas->setFocusPolicy(Qt::StrongFocus);
    canvas->setFocus(Qt::OtherFocusReason);
    canvas->installEventFilter(this);
}

// Returns false on every path, so the canvas still handles each event itself after the handlers
// here have run.
bool CanvasInteraction::eventFilter(QObject *watched, QEvent *event)
{
    PicCanvas *canvas = m_context.picCanvas();
    if (watched != canvas)
        return false;
    const auto type = event->type();
    if (type == QEvent::Leave) {
        leaveRoot();
        return false;
    }
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove
        && type != QEvent::MouseButtonRelease)
        return false;
    const auto *mouse = static_cast<QMouseEvent *>(event);
    const QPointF pixels = mouse->position();
    // Events an editor let through to the canvas are still the editor's, and so are those on
    // a painted label, which the edit view hands to a live editor.
    const bool overEditor = canvas->childAt(pixels.toPoint()) != nullptr
        || m_context.canvas().slotAt(m_context.canvas().zoom().toNominal(pixels.toPoint()));
    // Mouse positions are screen pixels, so they are converted at the screen scale: pixel 40 at 15
    // twips per pixel becomes 600 twips, the unit that hitTest takes.
    const TwipsPerPixel tpp = m_context.screenTwipsPerPixel();
    const QPointF twips(pixels.x() * tpp.x, pixels.y() * tpp.y);
    switch (type) {
    case QEvent::MouseButtonPress:
        if (!overEditor)
            pointerPressed(twips);
        break;
    case QEvent::MouseMove:
        // A running drag keeps receiving moves over editors; otherwise the corner would stop
        // following as soon as the pointer crossed a label.
        if (!overEditor || m_flag3 == 1)
            pointerMoved(twips);
        break;
    // Only a release is left here, as the test above lets three types through. It is passed on
    // even over an editor, so a drag can end there.
    default:
        pointerReleased();
        break;
    }
    return false;
}

void CanvasInteraction::showSizingPointer()
{
    PicCanvas *canvas = m_context.picCanvas();
    // This runs on every move of a drag, so the pointer is set only if it differs. WA_SetCursor
    // tells the canvas's own pointer from one inherited from its parent, which cursor() would also
    // report.
    if (!canvas->testAttribute(Qt::WA_SetCursor) || canvas->cursor().shape() != Qt::SizeFDiagCursor)
        canvas->setCursor(Qt::SizeFDiagCursor);
}

void CanvasInteraction::showDefaultPointer()
{
    m_context.picCanvas()->unsetCursor();
}

void CanvasInteraction::sizeStatus(double widthTwips, double heightTwips)
{
    // The size is shown in pixels: 6000 twips at 15 twips per pixel reads as 400.
    const TwipsPerPixel tpp = m_context.twipsPerPixel();
    m_context.status(StatusSel, QCoreApplication::translate("zkr::CanvasInteraction", "Diagram Size: ").toStdString()
                                    + formatGeneralNumber(widthTwips / tpp.x) + "x"
                                    + formatGeneralNumber(heightTwips / tpp.y));
}

void CanvasInteraction::leaveRoot()
{
    if (m_selectionBox->isHidden())
        return;
    guarded([&] { m_selectionBox->hide(); });
    guarded([&] {
        // Only the status set for hovering or sizing is cleared; a message with another code
        // stays.
        if (m_context.statusCode() == "SEL")
            m_context.status(StatusOk, "");
    });
}

void CanvasInteraction::rootMenuDismissed()
{
    PicCanvas *canvas = m_context.picCanvas();
    const QPoint pixels = canvas->mapFromGlobal(QCursor::pos());
    const TwipsPerPixel tpp = m_context.screenTwipsPerPixel();
    const bool onCanvas = canvas->rect().contains(pixels) && !canvas->childAt(pixels);
    if (!onCanvas
        || hitTest(m_context.document(), float(pixels.x() * tpp.x), float(pixels.y() * tpp.y)) != kHitRoot)
        leaveRoot();
}

void CanvasInteraction::pointerPressed(QPointF at)
{
    // In the print view a press does nothing but return to the edit view. It ends before the hit
    // test, so the same press cannot also open the root menu or start a drag.
    bool printView = false;
    guarded([&] { printView = m_context.canvas().inViewPrint(); });
    if (printView) {
        guarded([&] {
            if (MenuItemStates *menu = m_context.services().menu)
                menu->menubarItemStateSet("mnuViewPrint", false);
        });
        guarded([&] { m_context.diagDraw(RenderMode::EditView); });
        return;
    }

    int hit = kHitNothing;
    guarded([&] { hit = hitTest(m_context.document(), float(at.x()), float(at.y())); });
    // A second button pressed during a drag must not get in here: it would overwrite the start
    // size that the release compares with.
    if (hit == kHitGrip && m_flag3 != 1) {
        m_flag3 = 1;
        m_dragStartSize = {m_context.document().width, m_context.document().height};
        guarded([&] { showSizingPointer(); });
    } else if (hit == kHitRoot) {
        QString key;
        guarded([&] {
            const QPoint whole(int(std::lround(at.x())), int(std::lround(at.y())));
            // The menu runs its own event loop and returns the key of the chosen item, or an empty
            // key when it was dismissed.
            key = showNodeMenu(m_context.picCanvas(), m_context.screenTwipsPerPixel(), whole,
                               rootMenuItems(), m_context.services().popup);
        });
        if (key.isEmpty()) {
            // Dismissed: the marker and status stay while the pointer is on the root.
            guarded([&] { rootMenuDismissed(); });
            return;
        }
        if (key == QLatin1String("AddNode")) {
            bool changed = false;
            guarded([&] { changed = m_context.addNode(0); });
            // A refused operation (a full table) has changed nothing and has said why.
            if (changed) {
                // The undo point is recorded once the node is in the document, and the focus comes
                // last, because focusCaption looks the new node's caption up on the canvas after
                // the redraw.
                guarded([&] { m_context.setUndoPoint(); });
                guarded([&] { m_context.diagDraw(RenderMode::EditView); });
                m_context.focusCaption(lastChild(m_context.document(), 0));
            }
        } else {
            // Other items go to the installed menu command, with 0 standing for the root.
            guarded([&] { m_context.runMenuCommand(key, 0); });
        }
        guarded([&] { m_selectionBox->hide(); });
        guarded([&] { m_context.status(StatusOk, ""); });
    }
}

void CanvasInteraction::pointerMoved(QPointF at)
{
    // A diagram without nodes gets no marker, grip or drag from a move. Presses have no such test.
    bool empty = true;
    guarded([&] { empty = m_context.document().nodeCount() == 0; });
    if (empty)
        return;

    guarded([&] {
        // The template and the live editors: painted captions show no button.
        ControlArray &captions = m_context.capText();
        std::vector<int> live = captions.liveIndexes();
        live.insert(live.begin(), 0);
        for (const int i : live)
            guarded([&] {
                // The focused editor keeps its button: it is the keyboard's way to the menu.
                QWidget *editor = captions.element(i);
                // The focus may be on a control inside the editor rather than on the editor
                // itself, so both are checked.
                if (editor && !editor->isAncestorOf(QApplication::focusWidget()) && !editor->hasFocus())
                    showLabelMenuButton(editor, false);
            });
    });

    int hit = kHitNothing;
    guarded([&] { hit = hitTest(m_context.document(), float(at.x()), float(at.y())); });
    const double x = at.x(), y = at.y();

    if (m_flag3 == 1) {
        guarded([&] { showSizingPointer(); });
        const TwipsPerPixel tpp = m_context.twipsPerPixel();
        const DiagramDocument &doc = m_context.document();
        // Both directions must be within the zone: 1 twip across and 3 down is still a move.
        if (std::abs(doc.width - x) <= kDeadZoneTwips && std::abs(doc.height - y) <= kDeadZoneTwips)
            return;
        double canvasWidth = 0;
        guarded([&] { canvasWidth = PicCanvas::kSize * tpp.x; });
        // Past the right stop the whole move is dropped, its height included, and the document
        // keeps the size of the last accepted move.
        if (x > canvasWidth - kRightStopTwips)
            return;
        guarded([&] {
            // Must run before setSize, because the step is measured from the size still stored in
            // the document. nearbyint rounds halves to even in the default rounding mode, so 2.5
            // twips count as 2.
            m_accumulatedX += std::llround(std::nearbyint(std::abs(doc.width - x)));
            m_accumulatedY += std::llround(std::nearbyint(std::abs(doc.height - y)));
        });
        // Either direction is enough. At 15 twips per pixel the limit is 300 twips: three moves of
        // 120 add up to 120, 240 and 360, and the third draws a preview.
        const bool previewDue =
            m_accumulatedX > kPreviewPixels * tpp.x || m_accumulatedY > kPreviewPixels * tpp.y;
        guarded([&] {
            // Each direction has its own lower limit, 750 twips at 15 twips per pixel. With x at
            // 600 and y at 3000 the width stays as it was and the height becomes 3000.
            m_context.writer().setSize(x > kSmallestPixels * tpp.x ? x : doc.width,
                                       y > kSmallestPixels * tpp.y ? y : doc.height);
        });
        // The preview first: its drawing ends with "OK", which would wipe the size off the
        // status line for the rest of this move.
        if (previewDue) {
            guarded([&] { m_context.diagDraw(RenderMode::ResizePreview); });
            m_accumulatedX = m_accumulatedY = 0;
        }
        guarded([&] { sizeStatus(x, y); });
    } else if (hit == kHitGrip) {
        // Hovering over the grip shows the current size and the sizing pointer without changing
        // the document.
        guarded([&] { sizeStatus(m_context.document().width, m_context.document().height); });
        guarded([&] { showSizingPointer(); });
    } else if (hit == kHitNothing) {
        guarded([&] { m_selectionBox->hide(); });
        guarded([&] { showDefaultPointer(); });
        guarded([&] {
            if (m_context.statusCode() == "SEL")
                m_context.status(StatusOk, "");
        });
    } else {
        guarded([&] {
            const DiagramDocument &doc = m_context.document();
            const TwipsPerPixel tpp = m_context.screenTwipsPerPixel();
            // Half the marker's side is subtracted to centre it: a root at 600 twips gives 532.5,
            // which at 15 twips per pixel is 35.5 and rounds to pixel 36.
            const double left = nodeX(doc, 0) - kMarkerTwips / 2;
            const double top = nodeY(doc, 0) - kMarkerTwips / 2;
            m_selectionBox->move(int(std::lround(left / tpp.x)), int(std::lround(top / tpp.y)));
        });
        guarded([&] {
            // Raised only when it appears, so that it lies above the canvas's other children
            // without being restacked on every move.
            if (m_selectionBox->isHidden()) {
                m_selectionBox->show();
                m_selectionBox->raise();
            }
        });
        guarded([&] { showDefaultPointer(); });
        guarded([&] {
            m_context.status(
                StatusSel,
                QCoreApplication::translate("zkr::CanvasInteraction", "Click here to add a node").toStdString());
        });
    }
}

void CanvasInteraction::pointerReleased()
{
    // Every release on the canvas arrives here; without this test a plain click would record an
    // undo point.
    if (m_flag3 != 1)
        return;
    // Cleared before the redraw, so that moves arriving from now on no longer resize the diagram.
    m_flag3 = 0;
    // The size is part of the saved file: a resized diagram has unsaved changes, so closing or
    // opening another document asks first.
    guarded([&] {
        const DiagramDocument &doc = m_context.document();
        if (doc.width != m_dragStartSize.first || doc.height != m_dragStartSize.second)
            m_context.markChanged();
    });
    // Held in an optional so that the wait pointer can be ended by hand below, before the default
    // pointer is restored and the diagram redrawn.
    std::optional<WaitPointer> wait;
    guarded([&] { wait.emplace(); });
    guarded([&] { m_context.setUndoPoint(); });
    guarded([&] {
        wait.reset();
        showDefaultPointer();
    });
    // Replaces the last resize preview with the full edit view at the final size.
    guarded([&] { m_context.diagDraw(RenderMode::EditView); });
}

}  // namespace zkr::edit
