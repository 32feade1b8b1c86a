/*
 * Shows a text box inside a one-pixel ring and offers its settings as properties. Text, font,
 * selection and most other settings pass straight to the inner box, which holds them, while the
 * ring's style and colour live here. RedrawFrame paints the ring into a kept image and paintEvent
 * only copies that image, so a change to the ring or the size shows after RedrawFrame has run.
 * Property setters report through notify once the value is accepted, and writeProperties and
 * readProperties carry the settings through a bag.
 */
#include "edgeline.h"

#include "colour_ref.h"
#include "int16.h"
#include "property_bag.h"
#include "text_box.h"
#include "twips.h"

#include <QApplication>
#include <QPainter>

using namespace ControlKit;

Edgeline::Edgeline(QWidget *parent)
    : QWidget(parent)
{
    m_content = new TextBox(this);
    m_content->setObjectName(QStringLiteral("content"));
    // At 15 twips per pixel this is 93 x 21 pixels at (4, 4) in a control of 101 x 29. It lasts
    // until the first RedrawFrame, which leaves a margin of one pixel.
    m_content->setGeometry(toPixels(QRectF(60, 60, 1395, 315)));
    // QLineEdit starts with a limit of 32767 characters; code 0 lifts it.
    m_content->setMaxLengthCode(0);
    resize(toPixelsX(1515), toPixelsY(435));

    // A text set by code gets here too: when it differs, Change goes out before the
    // propertyChanged of setText.
    connect(m_content, &QLineEdit::textChanged, this, &Edgeline::Change);
    connect(m_content, &TextBox::clicked, this, &Edgeline::Click);
}

Edgeline::~Edgeline() = default;

void Edgeline::initProperties()
{
    setBorderColor(0);
    setBackColor(0xFFFFFF);
    setBorderStyle(0);
    setText(displayName());
}

// --- frame -------------------------------------------------------------------------------

void Edgeline::RedrawFrame()
{
    const int w = width();
    const int h = height();
    // Below 2 x 2 pixels there is no room inside the ring: the box shrinks to nothing.
    m_content->setGeometry(1, 1, std::max(0, w - 2), std::max(0, h - 2));

    if (w <= 0 || h <= 0) {
        m_surface = QImage();
        update();
        return;
    }
    if (m_surface.size() != QSize(w, h))
        m_surface = QImage(w, h, QImage::Format_RGB32);
    // A reused image still holds the old ring, so it is filled first. The button face colour shows
    // through the gaps of the dashed styles.
    m_surface.fill(colourFromRef(ButtonFaceRef, palette()));

    // Indexed by m_lineStyle, which setBorderStyle keeps within 0..6; 5 draws no ring and 6 the
    // same solid line as 0.
    static const Qt::PenStyle lineStyles[] = {Qt::SolidLine,      Qt::DashLine, Qt::DotLine,
                                              Qt::DashDotLine,    Qt::DashDotDotLine,
                                              Qt::NoPen,          Qt::SolidLine};
    QPainter painter(&m_surface);
    QPen pen(colourFromRef(m_drawColour, palette()), 1, lineStyles[m_lineStyle]);
    pen.setCosmetic(true);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // A one-pixel pen outlines QRect(0, 0, w - 1, h - 1) on the pixels 0..w-1 and 0..h-1.
    painter.drawRect(QRect(0, 0, w - 1, h - 1));
    painter.end();
    update();
}

void Edgeline::paintEvent(QPaintEvent *)
{
    if (m_surface.isNull())
        return;
    QPainter painter(this);
    painter.drawImage(0, 0, m_surface);
}

void Edgeline::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    RedrawFrame();
}

void Edgeline::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    RedrawFrame();
}

// --- placement ---------------------------------------------------------------------------

double Edgeline::leftTwips() const
{
    // Positions are kept in whole pixels, so a value may read back changed: at 15 twips per pixel,
    // 100 returns as a multiple of 15.
    return x() * twipsPerPixelX();
}

double Edgeline::topTwips() const
{
    return y() * twipsPerPixelY();
}

double Edgeline::widthTwips() const
{
    return width() * twipsPerPixelX();
}

double Edgeline::heightTwips() const
{
    return height() * twipsPerPixelY();
}

void Edgeline::moveTwips(double left, double top)
{
    move(toPixelsX(left), toPixelsY(top));
}

void Edgeline::resizeTwips(double width, double height)
{
    resize(std::max(0, toPixelsX(width)), std::max(0, toPixelsY(height)));
}

void Edgeline::setGeometryTwips(double left, double top, double width, double height)
{
    moveTwips(left, top);
    resizeTwips(width, height);
}

// --- properties --------------------------------------------------------------------------

void Edgeline::notify(const char *name)
{
    emit propertyChanged(QString::fromLatin1(name));
}

QFont Edgeline::ambientFont() const
{
    // Serves as the default on both writing and reading, so a bag without a font takes the font of
    // the parent it is read under.
    return parentWidget() ? parentWidget()->font() : QApplication::font();
}

QString Edgeline::text() const
{
    return m_content->text();
}

void Edgeline::setText(const QString &text)
{
    m_content->setTextFromHost(text);
    notify("Text");
}

QFont Edgeline::textFont() const
{
    return m_content->font();
}

void Edgeline::setTextFont(const QFont &font)
{
    m_content->setWholeFont(font);
    notify("Font");
}

quint32 Edgeline::fontColor() const
{
    return m_content->foreColour();
}

void Edgeline::setFontColor(quint32 colour)
{
    m_content->setForeColour(colour);
    notify("FontColor");
}

void Edgeline::setBorderStyle(int style)
{
    // An invalid style throws before the assignment: the old style stays and no notice is sent.
    m_lineStyle = checkedRange(style, 0, 6);
    notify("BorderStyle");
    RedrawFrame();
}

void Edgeline::setBorderColor(quint32 colour)
{
    m_drawColour = colour;
    notify("BorderColor");
    RedrawFrame();
}

quint32 Edgeline::backColor() const
{
    return m_content->backColour();
}

void Edgeline::setBackColor(quint32 colour)
{
    // No RedrawFrame here: the colour belongs to the inner box, and the ring's image does not use
    // it.
    m_content->setBackColour(colour);
    notify("BackColor");
}

int Edgeline::maxLength() const
{
    // Cannot overflow, since the inner box accepts limits of 0..32767 and reports unlimited as 0.
    return checked16(m_content->maxLengthCode());
}

void Edgeline::setMaxLength(int length)
{
    m_content->setMaxLengthCode(length);
    notify("MaxLength");
}

bool Edgeline::isLocked() const
{
    return m_content->isReadOnly();
}

void Edgeline::setLocked(bool locked)
{
    m_content->setReadOnly(locked);
    notify("Locked");
}

int Edgeline::alignment() const
{
    return m_content->alignmentCode();
}

void Edgeline::setAlignment(int alignment)
{
    m_content->setAlignmentCode(alignment);
    notify("Alignment");
}

QString Edgeline::passwordChar() const
{
    return m_content->passwordChar();
}

void Edgeline::setPasswordChar(const QString &mask)
{
    m_content->setPasswordChar(mask);
    notify("PasswordChar");
}

QString Edgeline::tag() const
{
    return m_content->tag();
}

void Edgeline::setTag(const QString &tag)
{
    m_content->setTag(tag);
    notify("Tag");
}

int Edgeline::selStart() const
{
    return m_content->selStart16();
}

void Edgeline::setSelStart(int start)
{
    // Two checks apply: a value beyond 16 bits throws, one merely past the text is clamped. With
    // "abc", 10 puts the caret at 3 and 40000 throws.
    m_content->setSelStart16(checked16(start));
    notify("SelStart");
}

int Edgeline::selLength() const
{
    return m_content->selLength16();
}

void Edgeline::setSelLength(int length)
{
    m_content->setSelLength16(checked16(length));
    notify("SelLength");
}

double Edgeline::marginScale() const
{
    return m_content->marginScale();
}

void Edgeline::setMarginScale(double scale)
{
    // The scale works in whole pixels of a 2-pixel margin: 0.5 leaves 1 pixel on each side, 0.4
    // leaves none.
    m_content->setMarginScale(scale);
    notify("MarginScale");
}

// --- persistence -------------------------------------------------------------------------

Edgeline::PropertyBag Edgeline::writeProperties() const
{
    PropertyBag bag;
    bagPutUnless(bag, "Text", text(), displayName());
    bagPutUnless(bag, "Font", textFont(), ambientFont());
    // Value and default share one template type, so an unsigned colour needs the default 0u; a
    // plain 0 would not compile.
    bagPutUnless(bag, "FontColor", fontColor(), 0u);
    bagPutUnless(bag, "BorderStyle", borderStyle(), 0);
    bagPutUnless(bag, "BorderColor", borderColor(), 0u);
    bagPutUnless(bag, "BackColor", backColor(), 0xFFFFFFu);
    bagPutUnless(bag, "MaxLength", maxLength(), 0);
    bagPutUnless(bag, "Locked", isLocked(), false);
    bagPutUnless(bag, "Alignment", alignment(), 0);
    bagPutUnless(bag, "PasswordChar", passwordChar(), QString());
    bagPutUnless(bag, "Tag", tag(), QString());
    bagPut(bag, "SelStart", selStart());
    bagPut(bag, "SelLength", selLength());
    return bag;
}

void Edgeline::readProperties(const PropertyBag &bag)
{
    auto in = [&bag](const char *name, const QVariant &fallback) {
        return bagValue(bag, QString::fromLatin1(name), fallback);
    };
    // Order matters at both ends. Setting the text moves the caret to the start, and the selection
    // is clamped to the text, so the text comes first and the selection last. SelStart must
    // precede SelLength, because placing the caret drops a selection: "abcdef" with 2 and 3
    // selects "cde", but the reverse order would select nothing.
    setText(in("Text", displayName()).toString());
    setTextFont(in("Font", ambientFont()).value<QFont>());
    setFontColor(in("FontColor", 0u).toUInt());
    setBorderStyle(in("BorderStyle", 0).toInt());
    setBorderColor(in("BorderColor", 0u).toUInt());
    setBackColor(in("BackColor", 0xFFFFFFu).toUInt());
    setMaxLength(in("MaxLength", 0).toInt());
    setLocked(in("Locked", false).toBool());
    setAlignment(in("Alignment", 0).toInt());
    setPasswordChar(in("PasswordChar", QString()).toString());
    setTag(in("Tag", QString()).toString());
    setSelStart(in("SelStart", 1).toInt());
    setSelLength(in("SelLength", 0).toInt());
}
