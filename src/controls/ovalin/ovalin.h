#pragma once

#include "ovalin_global.h"

#include <QFont>
#include <QList>
#include <QPair>
#include <QRectF>
#include <QString>
#include <QVariant>
#include <QColor>
#include <QImage>
#include <QWidget>

class BorderShape;
class QLabel;
namespace ControlKit {
class TextBox;
}

// Enhanced text box: a frameless single-line text box inside a drawn rectangular border, with
// a "»" menu button at its right edge that the host shows and hides.
//
// Sizes and positions are in twips; colours are colour references (0x00BBGGRR, or 0x800000nn
// for a system colour). Integer properties are 16-bit: a value that does not fit throws
// std::overflow_error; an enumerated value out of range throws std::out_of_range. In both
// cases nothing changes.
class OVALIN_EXPORT Ovalin : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int Alignment READ alignment WRITE setAlignment)
    Q_PROPERTY(bool AutoSize READ autoSize WRITE setAutoSize)
    Q_PROPERTY(quint32 BackColor READ backColor WRITE setBackColor)
    Q_PROPERTY(int BorderStyle READ borderStyle WRITE setBorderStyle)
    Q_PROPERTY(quint32 BorderColor READ borderColor WRITE setBorderColor)
    Q_PROPERTY(int BorderWidth READ borderWidth WRITE setBorderWidth)
    Q_PROPERTY(QFont Font READ textFont WRITE setTextFont)
    Q_PROPERTY(quint32 ForeColor READ foreColor WRITE setForeColor)
    Q_PROPERTY(int MaxLength READ maxLength WRITE setMaxLength)
    Q_PROPERTY(bool Locked READ isLocked WRITE setLocked)
    Q_PROPERTY(bool Enabled READ isTextEnabled WRITE setTextEnabled)
    Q_PROPERTY(QString PasswordChar READ passwordChar WRITE setPasswordChar)
    Q_PROPERTY(int SelLength READ selLength WRITE setSelLength)
    Q_PROPERTY(int SelStart READ selStart WRITE setSelStart)
    Q_PROPERTY(QString SelText READ selText)
    Q_PROPERTY(QString Tag READ tag WRITE setTag)
    Q_PROPERTY(QString Text READ text WRITE setText)
    Q_PROPERTY(QString ToolTipText READ toolTipText WRITE setToolTipText)
    Q_PROPERTY(int ButtonWidth READ buttonWidth WRITE setButtonWidth)
    Q_PROPERTY(int InnerWidth READ innerWidth WRITE setInnerWidth)
    Q_PROPERTY(double MarginScale READ marginScale WRITE setMarginScale)

public:
    static constexpr const char *ProgId = "prj_Ovalin.Ovalin";
    static constexpr const char *Description = "Enhanced Textbox";

    // Stored properties in table order: name, value.
    using PropertyBag = QList<QPair<QString, QVariant>>;

    explicit Ovalin(QWidget *parent = nullptr);
    ~Ovalin() override;

    // Shows or hides the "»" button and rearranges. Throw std::overflow_error, changing
    // nothing, when BorderWidth x 60 does not fit in 16 bits.
    Q_INVOKABLE void MenuShow();
    Q_INVOKABLE void MenuHide();
    bool isMenuShown() const;

    int alignment() const;
    void setAlignment(int alignment);
    bool autoSize() const { return false; }
    void setAutoSize(bool autoSize);
    quint32 backColor() const;
    void setBackColor(quint32 colour);
    int borderStyle() const;
    void setBorderStyle(int style);
    quint32 borderColor() const;
    void setBorderColor(quint32 colour);
    // Pixels; takes effect at the next arrangement.
    int borderWidth() const;
    void setBorderWidth(int width);
    QFont textFont() const;
    void setTextFont(const QFont &font);
    quint32 foreColor() const;
    void setForeColor(quint32 colour);
    // 0 means unlimited.
    int maxLength() const;
    void setMaxLength(int length);
    bool isLocked() const;
    void setLocked(bool locked);
    // The text box's enabled flag; the control itself keeps taking the pointer.
    bool isTextEnabled() const;
    void setTextEnabled(bool enabled);
    QString passwordChar() const;
    void setPasswordChar(const QString &mask);
    int selLength() const;
    void setSelLength(int length);
    int selStart() const;
    void setSelStart(int start);
    QString selText() const;
    QString tag() const;
    void setTag(const QString &tag);
    QString text() const;
    void setText(const QString &text);
    QString toolTipText() const;
    void setToolTipText(const QString &tip);
    // Twips; setting either rearranges.
    int buttonWidth() const;
    void setButtonWidth(int width);
    int innerWidth() const;
    void setInnerWidth(int width);
    // The blank between the outline and the text as a share of its usual (1: as it is, 0:
    // none, the text box reaching the outline): a control shown smaller than its size, with a
    // smaller font, keeps its text whole. Not stored.
    double marginScale() const;
    void setMarginScale(double scale);

    // Placement in twips. A new size resizes the text box to fit and rearranges.
    double leftTwips() const;
    double topTwips() const;
    double widthTwips() const { return m_size.width(); }
    double heightTwips() const { return m_size.height(); }
    void moveTwips(double left, double top);
    void resizeTwips(double width, double height);
    void setGeometryTwips(double left, double top, double width, double height);

    // Persistence in table order with the table's read and write defaults.
    PropertyBag writeProperties() const;
    void readProperties(const PropertyBag &bag);

signals:
    void MenuClick();
    void Click();
    void Change();
    void MouseOver();
    // Every property set, with the property's name.
    void propertyChanged(const QString &name);

protected:
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    double borderAllowance() const;
    double buttonAllowance() const;
    void ArrangeParts();
    void resizeText(double width, double height);
    void place(QWidget *part, const QRectF &twips);
    int textGrowth() const;
    void setOuterSize(double width, double height);
    void setFace(quint32 colour);
    void notify(const char *name);

    ControlKit::TextBox *m_text1;
    BorderShape *m_border;
    // What the control's own surface shows, and its picture.
    struct Surface {
        QSize size;
        QColor face;
        QRect outline;
        int style = -1;
        QColor colour;
        int width = 0;
        qreal ratio = 1;
        bool operator==(const Surface &) const = default;
    };
    Surface m_surface;
    QImage m_surfacePicture;
    // The pictures of the surfaces in use, shared by all controls: a canvas holds thousands of
    // controls with a few looks.
    static QImage surfacePicture(const Surface &surface, const BorderShape &border);
    QWidget *m_shape1;
    QLabel *m_label1;

    // Twips, the parts' own places; pixels follow by rounding.
    QRectF m_text1Rect{30, 30, 1155, 315};
    QRectF m_borderRect{0, 0, 1215, 375};
    QRectF m_shape1Rect{1200, 0, 255, 375};
    QRectF m_label1Rect{1260, 60, 195, 255};
    QSizeF m_size{1470, 375};
    quint32 m_face = 0;
    bool m_arranging = false;
    bool m_loading = false;
};
