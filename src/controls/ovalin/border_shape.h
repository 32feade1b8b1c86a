#pragma once

#include <QWidget>

// The rectangle outline around Ovalin's text box: transparent inside, never takes the pointer.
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

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_style = 1;
    quint32 m_colour = 0;
    int m_width = 1;
};
