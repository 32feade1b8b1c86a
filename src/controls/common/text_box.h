#pragma once

#include "colour_ref.h"
#include "text_box_look.h"

#include <QImage>
#include <QLineEdit>

#include <memory>

namespace ControlKit {

class PasswordStyle;

// The frameless single-line text box inside each control, with the settings the controls
// pass through (alignment codes, colour references, 16-bit selection values, a tag).
class TextBox : public QLineEdit {
    Q_OBJECT
public:
    explicit TextBox(QWidget *parent = nullptr);
    ~TextBox() override;

    // 0 left, 1 right, 2 centre.
    int alignmentCode() const;
    void setAlignmentCode(int code);

    ColourRef backColour() const { return m_back; }
    void setBackColour(ColourRef ref);
    ColourRef foreColour() const { return m_fore; }
    void setForeColour(ColourRef ref);

    // 0 means unlimited.
    int maxLengthCode() const;
    void setMaxLengthCode(int length);

    QString passwordChar() const { return m_passwordChar; }
    void setPasswordChar(const QString &mask);

    // Throw std::overflow_error when the value is beyond 16 bits.
    int selStart16() const;
    int selLength16() const;
    // Out-of-range values are clamped to the text, as a text box does.
    void setSelStart16(int start);
    void setSelLength16(int length);

    QString tag() const { return m_tag; }
    void setTag(const QString &tag) { m_tag = tag; }

    // A text set from outside shows its beginning, not its end.
    void setTextFromHost(const QString &text);

    // The whole font: face, size and style, nothing inherited from the parent.
    void setWholeFont(const QFont &font);

    // The blank left and right of the text, as a share of the line edit's own (1: as it is,
    // 0: none). A box shown smaller than its size, with a smaller font, keeps its text whole.
    double marginScale() const { return m_marginScale; }
    void setMarginScale(double scale);
    // The line edit's own blank left and right of its text, in pixels.
    static constexpr int kOwnMargin = 2;

signals:
    void mouseMoved();
    void clicked();

protected:
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void applyColours();
    TextBoxLook currentLook() const;
    bool shareable(const TextBoxLook &look) const;
    void paintFresh(QPaintEvent *event);
    void keepLook(QPainter &painter, const TextBoxLook &look);
    void holdPicture(const TextBoxLook &look, const QImage &picture);
    void forgetLook();

    // The box's pixels from its last whole paint without the focus, shown again while nothing
    // they depend on has changed: a surface with hundreds of boxes repaints them all when they
    // move, and laying out and drawing each text again is most of that cost. Boxes that
    // never scrolled also share their pictures by look through a common store.
    QImage m_keptPicture;
    std::unique_ptr<TextBoxLook> m_keptLook;
    bool m_dragOver = false;
    bool m_scrolled = false;  // painted with the caret or a selection away from the start
    double m_marginScale = 1.0;

    ColourRef m_back = 0xFFFFFFu;
    ColourRef m_fore = 0;
    QString m_passwordChar;
    QString m_tag;
    PasswordStyle *m_maskStyle = nullptr;
};

}  // namespace ControlKit
