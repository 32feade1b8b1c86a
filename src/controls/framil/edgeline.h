#pragma once

#include "framil_global.h"

#include <QFont>
#include <QImage>
#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>
#include <QWidget>

namespace ControlKit {
class TextBox;
}

// Bordered text box: a frameless single-line text box inside a one-pixel frame that the
// control draws itself, in any line style and colour.
//
// Sizes and positions are in twips; colours are colour references (0x00BBGGRR, or 0x800000nn
// for a system colour). Integer properties are 16-bit: a value that does not fit throws
// std::overflow_error; an enumerated value out of range throws std::out_of_range. In both
// cases nothing changes.
class FRAMIL_EXPORT Edgeline : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString Text READ text WRITE setText)
    Q_PROPERTY(QFont Font READ textFont WRITE setTextFont)
    Q_PROPERTY(quint32 FontColor READ fontColor WRITE setFontColor)
    Q_PROPERTY(int BorderStyle READ borderStyle WRITE setBorderStyle)
    Q_PROPERTY(quint32 BorderColor READ borderColor WRITE setBorderColor)
    Q_PROPERTY(quint32 BackColor READ backColor WRITE setBackColor)
    Q_PROPERTY(int MaxLength READ maxLength WRITE setMaxLength)
    Q_PROPERTY(bool Locked READ isLocked WRITE setLocked)
    Q_PROPERTY(int Alignment READ alignment WRITE setAlignment)
    Q_PROPERTY(QString PasswordChar READ passwordChar WRITE setPasswordChar)
    Q_PROPERTY(QString Tag READ tag WRITE setTag)
    Q_PROPERTY(int SelStart READ selStart WRITE setSelStart)
    Q_PROPERTY(int SelLength READ selLength WRITE setSelLength)
    Q_PROPERTY(double MarginScale READ marginScale WRITE setMarginScale)

public:
    static constexpr const char *ProgId = "Framil.Edgeline";
    static constexpr const char *Description = "Bordered Text Box";

    // Stored properties in table order: name, value.
    using PropertyBag = QList<QPair<QString, QVariant>>;

    explicit Edgeline(QWidget *parent = nullptr);
    ~Edgeline() override;

    // Settings of a new instance placed on a form: black solid frame, white box, and the
    // instance's display name (its objectName) as the text.
    void initProperties();
    QString displayName() const { return objectName(); }

    // Places the text box inside the one-pixel ring and draws the frame again. Runs by itself
    // on show, resize and every set of BorderStyle or BorderColor.
    Q_INVOKABLE void RedrawFrame();

    QString text() const;
    void setText(const QString &text);
    QFont textFont() const;
    void setTextFont(const QFont &font);
    quint32 fontColor() const;
    void setFontColor(quint32 colour);
    // 0 solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot, 5 invisible, 6 inside solid.
    int borderStyle() const { return m_lineStyle; }
    void setBorderStyle(int style);
    quint32 borderColor() const { return m_drawColour; }
    void setBorderColor(quint32 colour);
    quint32 backColor() const;
    void setBackColor(quint32 colour);
    // 0 means unlimited.
    int maxLength() const;
    void setMaxLength(int length);
    bool isLocked() const;
    void setLocked(bool locked);
    int alignment() const;
    void setAlignment(int alignment);
    QString passwordChar() const;
    void setPasswordChar(const QString &mask);
    QString tag() const;
    void setTag(const QString &tag);
    int selStart() const;
    void setSelStart(int start);
    int selLength() const;
    void setSelLength(int length);
    // The blank left and right of the text as a share of its usual (1: as it is, 0: none): a
    // control shown smaller than its size, with a smaller font, keeps its text whole. Not stored.
    double marginScale() const;
    void setMarginScale(double scale);

    // Placement in twips.
    double leftTwips() const;
    double topTwips() const;
    double widthTwips() const;
    double heightTwips() const;
    void moveTwips(double left, double top);
    void resizeTwips(double width, double height);
    void setGeometryTwips(double left, double top, double width, double height);

    // Persistence in table order with the table's read and write defaults.
    PropertyBag writeProperties() const;
    void readProperties(const PropertyBag &bag);

signals:
    void Click();
    void Change();
    // Every property set, with the property's name.
    void propertyChanged(const QString &name);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QFont ambientFont() const;
    void notify(const char *name);

    ControlKit::TextBox *m_content;
    QImage m_surface;
    int m_lineStyle = 0;
    quint32 m_drawColour = 0;
};
