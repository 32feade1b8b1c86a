#pragma once

#include <utility>

#include <QObject>
#include <QPointF>
#include <QWidget>

namespace zkr::edit {

class EditContext;

// The hover marker over the root: a rounded dark red square that takes no pointer events.
class SelectionBox : public QWidget {
public:
    SelectionBox(QWidget *canvas, QSize size);

protected:
    void paintEvent(QPaintEvent *event) override;
};

// The pointer on the bare canvas: the root menu that adds a top-level branch, the hover marker
// selectionBox on the root, the resize drag of the diagram's corner grip, and leaving the print
// view with any press. Pointer events over an editor belong to the editor, except while a drag
// runs.
class CanvasInteraction : public QObject {
    Q_OBJECT
public:
    // Watches picCanvas from now on (and tracks the pointer over it).
    CanvasInteraction(EditContext &context, QObject *parent = nullptr);

    // 1 while a resize drag runs, else 0.
    int flag3() const { return m_flag3; }
    SelectionBox *selectionBox() const { return m_selectionBox; }

    // The three pointer handlers, at a canvas point in twips.
    void pointerPressed(QPointF twips);
    void pointerMoved(QPointF twips);
    void pointerReleased();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showSizingPointer();
    void showDefaultPointer();
    void sizeStatus(double widthTwips, double heightTwips);
    // The pointer is no longer on the root: the marker and its invitation go.
    void leaveRoot();
    // After the root menu closed without a choice: the pointer may have moved on meanwhile,
    // unseen by the canvas while the menu held it.
    void rootMenuDismissed();

    EditContext &m_context;
    SelectionBox *m_selectionBox = nullptr;
    int m_flag3 = 0;
    std::pair<double, double> m_dragStartSize;  // width and height when the drag began
    long long m_accumulatedX = 0;  // twips the corner moved since the last preview
    long long m_accumulatedY = 0;
};

}  // namespace zkr::edit
