#pragma once

#include <QWidget>

class QPainter;

// The rectangle outline around Ovalin's text box: transparent inside, never takes the pointer.
// The part only holds the outline's place and settings and stays hidden; the control paints
// the outline with its own surface (one widget less to paint for each control on a canvas).
class BorderShape : public QWidget {
public:
    explicit BorderShape(QWidget *parent = nullptr);

    // 0 transparent, 1 solid, 2 dash, 3 dot, 4 dash-dot, 5 dash-dot-dot, 6 inside solid.
    int outlineStyle() const { return m_style; }
    void setOutlineStyle(int style);
    quint32 outlineColour() const { return m_colour; }
    void setOutlineColour(quint32 ref);
    // Pixels.
    int outlineWidth() const { return m_width; }
    void setOutlineWidth(int width);

    // Paints the outline in the parent's coordinates, cut to the part's rectangle.
    void paintOutline(QPainter &painter) const;

private:
    void changed();

    int m_style = 1;
    quint32 m_colour = 0;
    int m_width = 1;
};
