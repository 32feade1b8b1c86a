#pragma once

#include "services/app_state.h"
#include "core/model/diagram_document.h"
#include "services/host_services.h"
#include "render/canvas/control_array.h"
#include "render/canvas/widget_editor.h"
#include "core/render/in_place_editor.h"
#include "core/render/paint_surface.h"
#include "core/model/twips_per_pixel.h"

#include <QImage>
#include <QObject>

#include <memory>
#include <vector>

namespace zkr {

class PicCanvas;

// What the canvas reports to and reads from the application. Any of them may be null.
struct CanvasServices {
    StatusLine *status = nullptr;
    ProblemReporter *problems = nullptr;
    SettingsStore *settings = nullptr;
    MenuItemStates *menu = nullptr;
};

// Draws the current document on picCanvas in a render mode and owns the in-place editors of
// the edit view: the control arrays capText (caption editors) and probText (probability
// editors). Every redraw starts from scratch: it clears the picture, unloads every editor of
// the previous redraw and loads fresh ones. What reaches the screen is only what differs from
// the previous redraw: the changed parts of the picture and the editors whose settings
// changed.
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

    // Draws the whole document: 1 edit view, 2 print view, 3 resize preview. Never throws: a
    // failing step ends the drawing, which keeps what was drawn so far, and is reported.
    void diagDraw(int mode);
    // Clears the picture and unloads every editor but the two templates.
    void clearCanvas();

    // Between hold true and hold false, unloaded editors stay where they are instead of
    // leaving the screen at the end of each redraw; the next redraws take them over. For
    // redraws in a row with nothing in between that shows the screen or takes input, as the
    // copy of the print view followed by the edit view: they then leave the editors that
    // stay the same alone. Ending the hold takes the unused ones off the screen.
    void holdUnloadedEditors(bool hold);

    // True while the picture shows the print view (after a mode-2 drawing).
    bool inViewPrint() const { return m_inViewPrint; }
    // True while diagDraw runs: the editors' Change events then come from filling them.
    bool isDrawing() const { return m_drawing > 0; }

    void setDocument(const DiagramDocument *document) { m_doc = document; }
    PicCanvas *picCanvas() const { return m_canvas; }
    ControlArray &capText() { return *m_capText; }
    ControlArray &probText() { return *m_probText; }
    TwipsPerPixel twipsPerPixel() const { return m_tpp; }

    // The loaded editor of an array whose Tag is the given text ("12S", "3B"); nullptr if none.
    QWidget *editorByTag(const ControlArray &array, const QString &tag) const;

signals:
    // After every drawing, with its mode; the editors of an edit view are in place by then.
    void drawn(int mode);

private:
    InPlaceEditor &loadCaptionEditor() override;
    InPlaceEditor &loadProbabilityEditor() override;
    void unloadEditors();
    void finishEditors();
    void noteLoad(QWidget *editor);
    void noteScreenChange();
    void beginScreenChanges();
    void endScreenChanges(bool pictureChanged);
    void keepStackingOrder();
    void updateChangedPicture();
    void status(std::int32_t code, const std::string &message);
    void report(int number, const std::string &description, const std::string &source);

    PicCanvas *m_canvas;
    const DiagramDocument *m_doc;
    const AppState *m_state;
    CanvasServices m_services;
    TwipsPerPixel m_tpp;
    std::unique_ptr<ControlArray> m_capText;
    std::unique_ptr<ControlArray> m_probText;
    WidgetEditor m_captionEditor;
    WidgetEditor m_probabilityEditor;
    bool m_inViewPrint = false;
    int m_drawing = 0;

    // The redraw under way: its editors in load order, and whether the whole canvas is to be
    // repainted anyway.
    std::vector<QWidget *> m_loadOrder;
    std::vector<QWidget *> m_previousOrder;
    int m_screenChanges = 0;
    bool m_wholeCanvas = false;
    bool m_holdSpares = false;
    bool m_heldPicture = false;  // m_before holds the picture of the start of the hold
    QImage m_before;  // the picture as the previous redraw left it
    TextWidths m_textWidths;  // measured on the canvas's picture
};

// The primary screen's twips per pixel on each axis (1440 / its logical dots per inch).
TwipsPerPixel screenTwipsPerPixel();

}  // namespace zkr
