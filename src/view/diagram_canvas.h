#pragma once

#include "services/app_state.h"
#include "core/model/diagram_document.h"
#include "core/model/document_writer.h"
#include "services/host_services.h"
#include "core/render/count_labels.h"
#include "core/render/diagram_renderer.h"
#include "core/render/in_place_editor.h"
#include "core/render/paint_surface.h"
#include "core/render/path_ends.h"
#include "core/render/render_mode.h"
#include "core/render/screen_scale.h"
#include "core/model/twips_per_pixel.h"
#include "view/control_array.h"
#include "view/label_slot.h"
#include "view/picture_copies.h"
#include "view/place_rows.h"
#include "view/slot_look.h"
#include "view/slot_recorder.h"

#include <QImage>
#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>
#include <vector>

class QPainter;

namespace zkr {

class LabelStamps;
class PicCanvas;

// What the canvas reports to the application. Either may be null.
struct CanvasServices {
    StatusLine *status = nullptr;
    ProblemReporter *problems = nullptr;
};

// The edit view: draws the current document on picCanvas in a render mode, and keeps the
// labels of the edit view as the slots of the control arrays capText (captions) and probText
// (probabilities). Every label is painted into the picture in its editor's look; a real
// editor control takes a label's place only where the user works: the label with the
// keyboard focus and the label under the pointer. Tab and Shift+Tab go from label to label in
// the order the tree is read (reading_order.h), and a press on a painted label gives it a live editor
// with the caret where the press was. Every redraw starts from scratch: it clears the
// picture, ends the live editors and the slots of the previous redraw and makes fresh slots.
class DiagramCanvas : public QObject, private EditorLoader {
    Q_OBJECT
public:
    // The factories create one control each ("prj_Ovalin.Ovalin", "Framil.Edgeline") with the
    // canvas as parent. The document and the state must outlive the canvas; the document may
    // be replaced in place at any time between redraws.
    DiagramCanvas(PicCanvas *canvas, const DiagramDocument *document, const AppState *state,
                  CanvasServices services, ControlArray::Factory captionFactory,
                  ControlArray::Factory probabilityFactory, TwipsPerPixel tpp,
                  QObject *parent = nullptr);
    ~DiagramCanvas() override;

    // Draws the whole document in a render mode. Never throws: a failing step ends the
    // drawing, which keeps what was drawn so far, and is reported.
    void diagDraw(RenderMode mode);
    // Whether the edit view and the resize preview draw the guidelines (the "viewGuidelines"
    // preference, which the view options own).
    void setGuidelines(bool shown) { m_guidelines = shown; }
    // Whether the drawings show each outcome's path probability after its leaf, and how.
    void setPathEnds(PathEnds shown) { m_pathEnds = shown; }
    // The version of the exercise the print view draws (worksheet, key or empty tree); the
    // edit view always shows every label.
    void setSheet(const SheetOptions &sheet) { m_sheet = sheet; }
    const SheetOptions &sheet() const { return m_sheet; }
    // The counts below the nodes: out of N (0 for none), or those of a frequency tree.
    void setCounts(long long outOf, bool frequencyTree)
    {
        m_countsOutOf = outOf;
        m_frequencyCounts = frequencyTree;
    }
    // The room the last drawing kept beyond the deepest column for those labels (nodeX's
    // endRoom), so that editors placed between redraws stand where the drawing put them.
    double endRoom() const { return m_endRoom; }
    // The path-end labels the picture shows now.
    const PathEndLabels &pathEndLabels() const { return m_ends; }
    // Their places in the edit view, by node index (twips; empty boxes where none is shown).
    const std::vector<LabelBox> &pathEndBoxes() const { return m_pathEndBoxes; }
    // The counts the picture shows now, and the node whose count is at a point of the canvas
    // in pixels (-1 for none).
    const CountLabels &countLabels() const { return m_countLabels; }
    int countAt(QPoint pixels) const;
    // The box of a node's count in the last edit-view drawing, in pixels (empty for none).
    QRect countRect(int index) const;
    // The options of a print-view drawing: the debug displays of the start-up switches.
    RenderOptions printViewOptions() const;
    // Clears the picture and removes every label slot; the two templates stay.
    void clearCanvas();

    // Between hold true and hold false, redraws reach the screen only at the end: for
    // redraws in a row with nothing in between that shows the screen or takes input, as the
    // copy of the print view followed by the edit view.
    void holdScreenUpdates(bool hold);

    // True while the picture shows the print view (after a print-view drawing).
    bool inViewPrint() const { return m_inViewPrint; }
    // True when the last drawing ran to its end, false when a failing step ended it.
    bool drawingCompleted() const { return m_drawingCompleted; }
    // True while diagDraw runs: the editors' Change events then come from filling them.
    bool isDrawing() const { return m_drawing > 0; }

    void setDocument(const DiagramDocument *document) { m_doc = document; }
    // Follows the changes the document's writer reports, until the canvas goes: a changed
    // text renews the path-end labels of the edit view at once (the labels themselves are
    // the editors the user types in) and is passed on as textsChanged. Every other change
    // ends in a redraw by the command that made it.
    void follow(DocumentWriter &writer);
    const DiagramDocument *document() const { return m_doc; }
    PicCanvas *picCanvas() const { return m_canvas; }
    ControlArray &capText() { return *m_capText; }
    ControlArray &probText() { return *m_probText; }
    // Twips per pixel of the picture: the document's nominal scale, for sizes and outputs.
    TwipsPerPixel twipsPerPixel() const { return m_tpp; }
    // The edit view's zoom; the next drawing shows it. Slots and the picture stay nominal, the
    // widget, its live editors and the sharp image follow the zoom.
    void setZoom(ViewZoom zoom);
    ViewZoom zoom() const { return m_zoom; }
    // Twips per pixel of the widget on the screen at the zoom: for the pointer, menus and the
    // places of editors.
    TwipsPerPixel screenTwipsPerPixel() const { return {m_tpp.x / m_zoom.factor, m_tpp.y / m_zoom.factor}; }

    // The label slots of the edit view in the order the renderer placed them, both arrays
    // together: later ones lie over earlier ones.
    const std::vector<SlotRef> &slotOrder() const { return m_order; }
    // The same slots in the order the tree is read: the tab order. Found when first asked for
    // after a drawing: an edit needs it only when the user moves on with Tab.
    const std::vector<SlotRef> &readingOrder() const;
    // How the drawings show the path probabilities after the leaves.
    PathEnds pathEnds() const { return m_pathEnds; }
    // The topmost label at a point of the picture in nominal pixels; no slot when there is none.
    SlotRef slotAt(QPoint pixels) const;
    // The slot of a label by its array and Tag ("12S", "3B"); no slot when there is none.
    SlotRef slotOfTag(ControlArray &array, const QString &tag);
    // Gives a slot its live editor control and returns it (nullptr for no slot).
    QWidget *liveEditor(SlotRef slot);
    // Gives a slot its live editor and the keyboard focus.
    QWidget *focusSlot(SlotRef slot, Qt::FocusReason reason = Qt::OtherFocusReason);
    // The live editor of the slot whose Tag is the given text, made for it if needed;
    // nullptr if there is no such slot.
    QWidget *editorByTag(ControlArray &array, const QString &tag);

    // Paints over the labels after every edit-view drawing and whenever a part of the labels
    // is painted again (with the painter clipped to it): marks that belong to the edit view
    // only, each added one in the order added. Live editors lie over them.
    using Decorations = std::function<void(QPainter &painter)>;
    void addDecorations(Decorations paint) { m_decorations.push_back(std::move(paint)); }
    // Paints the labels and the decorations of the edit view again, after the decorations
    // changed between drawings; nothing outside the edit view. With an area, only that part of
    // the picture (pixels).
    void repaintDecorations();
    void repaintDecorations(const QRect &area);

signals:
    // After every drawing, with its mode; the label slots of an edit view are in place by
    // then.
    void drawn(zkr::RenderMode mode);
    // The texts of these nodes changed between drawings (a typed key).
    void textsChanged(const std::vector<int> &nodes);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    InPlaceEditor &loadCaptionEditor() override;
    InPlaceEditor &loadProbabilityEditor() override;
    void unloadEditors();
    void reportClearing();
    void paintLabels(QImage &picture, ViewZoom zoom);
    void paintSlots(QPainter &painter, const QRect &area, ViewZoom zoom);
    void paintDecorations(QPainter &painter) const;
    void repaintLabels(const QRect &area);
    void repaintLabelsOn(QImage &picture, const QImage &base, const QRect &area, ViewZoom zoom);
    // Takes the places of the slots from the slots themselves, after a drawing placed them.
    void reserveLabelSlots();
    std::vector<SlotRef> shownLiveSlots() const;
    void repaintLabelPlace(SlotRef slot);
    void repaintUnderEditor(QWidget *editor);
    void notePlaces();
    // The places in m_places that meet an area, by their place in the order, ascending.
    void placesMeeting(const QRect &area, std::vector<int> &found) const;
    void drawSharp(RenderMode mode, const RenderOptions &options, const SurfaceState &start);
    void hoverAt(QPoint pixels);
    void setHovered(SlotRef slot);
    void scheduleHandBack();
    void handBackIdle();
    void tabFrom(SlotRef from, bool backward);
    void maskCovered(QWidget *editor);
    // The parts of a label on the screen that the labels after its place in the order cover,
    // in runs along rows.
    std::vector<QRect> coverOf(int at, const QRect &label) const;
    int orderOf(SlotRef slot) const;
    bool pressOnLabel(QObject *watched, QEvent *event);
    void updateChangedPicture();
    // Follow a change of texts in the path-end labels and the counts of the edit view: the
    // labels that changed, to be painted anew at the places of the last drawing.
    std::vector<int> renewPathEnds(const DocumentChange &change);
    std::vector<int> renewCounts(const DocumentChange &change);
    // Paints the path-end labels and the counts of those nodes anew over their boxes of the
    // last drawing (recorded again), on the picture and its sharp copy.
    void renewLabels(const std::vector<int> &ends, const std::vector<int> &counts);
    // The places of the nodes in the last drawing, computed at the first renewal after it.
    const std::vector<NodePoint> &drawnPositions();
    QRect pixelsOf(const LabelBox &box) const;
    void status(std::int32_t code, const std::string &message);
    void report(int number, const std::string &description, const std::string &source);

    PicCanvas *m_canvas;
    const DiagramDocument *m_doc;
    const AppState *m_state;
    CanvasServices m_services;
    TwipsPerPixel m_tpp;
    ViewZoom m_zoom;
    std::unique_ptr<ControlArray> m_capText;
    std::unique_ptr<ControlArray> m_probText;
    std::unique_ptr<LabelStamps> m_captionStamps;
    std::unique_ptr<LabelStamps> m_probabilityStamps;
    SlotRecorder m_recorder;
    std::vector<Decorations> m_decorations;
    bool m_inViewPrint = false;
    bool m_guidelines = false;
    PathEnds m_pathEnds = PathEnds::Off;
    SheetOptions m_sheet;
    long long m_countsOutOf = 0;
    bool m_frequencyCounts = false;
    double m_endRoom = 0;
    PathEndLabels m_ends;
    std::vector<LabelBox> m_pathEndBoxes;  // of the edit view, by node index (twips)
    CountLabels m_countLabels;             // of the last drawing
    std::vector<LabelBox> m_countBoxes;    // of the edit view, by node index (twips)
    std::vector<NodePoint> m_drawnPositions;  // of the last drawing, for its sharp picture and renewals
    bool m_drawingCompleted = false;
    DocumentWriter *m_writer = nullptr;
    int m_listening = 0;
    SurfaceState m_drawStart;      // as the last drawing found the surface
    RenderOptions m_drawnOptions;  // of the last drawing
    bool m_editView = false;  // the picture shows the edit view with its label slots
    int m_drawing = 0;

    std::vector<SlotRef> m_order;
    // Where each slot of m_order shows, by its place in the order (empty for a hidden one): the
    // searches by place read these instead of the slots, a few bytes a label instead of a
    // slot's whole cache line.
    std::vector<QRect> m_places;
    // The looks of the same slots, read with their places, and whether they still hold: only
    // for the painting right after the drawing.
    std::vector<QFont> m_lookFonts;  // the few fonts of the last drawing's labels, for their looks
    bool m_looksFresh = false;
    unsigned m_placesVersion = 0;  // counts the changes of m_places
    mutable PlaceRows m_rows;  // of m_places, made when a small area first asks after a change
    mutable unsigned m_rowsFor = ~0u;  // the version of m_places m_rows holds
    // What the labels drawn after a label cover of it on the screen, as maskCovered found it
    // last: the label's slot and part on the screen, the zoom and the places it was found with.
    struct CoverKey {
        SlotRef slot;
        QRect label;
        double zoom = 1.0;
        unsigned places = 0;
        bool operator==(const CoverKey &) const = default;
    };
    struct Cover {
        CoverKey key;
        std::vector<QRect> runs;  // on the screen
        QPointer<QWidget> editor;  // masked last, standing at place
        QRect place;
    };
    Cover m_cover;
    // The room of paintSlots' lists, kept from one painting to the next: an edit of a large
    // diagram paints every label twice.
    std::vector<int> m_shownRoom;
    std::vector<QRect> m_placesRoom;
    PictureCopies m_copiesRoom;
    mutable std::vector<SlotRef> m_reading;
    mutable bool m_readingDue = false;  // m_reading is to be found for the slots of the drawing
    SlotRef m_hovered;
    QPointer<QWidget> m_pressTarget;  // the part of a live editor a press on a label went to
    bool m_handBackDue = false;
    bool m_hovering = false;  // hoverAt runs

    bool m_holding = false;
    bool m_heldPicture = false;  // m_before holds the picture of the start of the hold
    QImage m_before;  // the picture as the previous redraw left it
    QImage m_base;    // the edit view without its labels
    QImage m_sharpBase;  // the same at the screen's device pixel ratio, when above 1
    TextWidths m_textWidths;  // measured on the canvas's picture
};

}  // namespace zkr
