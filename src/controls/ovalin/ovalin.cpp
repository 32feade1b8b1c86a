/*
 * Builds one control from a text box, an outline and a button part made of a coloured face and a
 * "»" label. The places of the parts are kept in twips and turned into pixels by place().
 * ArrangeParts() works outwards, from the text and button widths to the outer size, while
 * resizeText() works inwards from a given outer size, so a resize runs resizeText() first and
 * ArrangeParts() second. Property setters hand their value to the part that holds it and then call
 * notify(). The background and outline are painted from pictures that controls of the same look
 * share.
 */
#include "ovalin.h"

#include "border_shape.h"
#include "colour_ref.h"
#include "int16.h"
#include "menu_button_accessible.h"
#include "property_bag.h"
#include "text_box.h"
#include "twips.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

using namespace ControlKit;

namespace {
// Faces of the button part: the first is its usual one, the second shows while the pointer moves
// over the "»" label.
constexpr quint32 NormalFace = 0xE0E0E0;
constexpr quint32 HighlightFace = 0xC0C0C0;
}  // namespace

Ovalin::Ovalin(QWidget *parent)
    : QWidget(parent)
{
    installMenuButtonAccessibility();
    m_border = new BorderShape(this);
    m_border->setObjectName(QStringLiteral("border"));

    // Later children lie above earlier ones, so the label made last shows on top of the face.
    m_text1 = new TextBox(this);
    m_text1->setObjectName(QStringLiteral("Text1"));
    m_text1->setTextFromHost(QStringLiteral("Text1"));
    m_text1->setMaxLengthCode(255);

    m_shape1 = new QWidget(this);
    m_shape1->setObjectName(QStringLiteral("Shape1"));
    m_shape1->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_shape1->setAutoFillBackground(true);
    setFace(NormalFace);
    m_shape1->hide();

    m_label1 = new QLabel(QStringLiteral("\u00BB"), this);
    m_label1->setObjectName(QStringLiteral("Label1"));
    m_label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QFont glyphFont(QStringLiteral("Verdana"));
    glyphFont.setPointSizeF(8.25);
    glyphFont.setBold(true);
    m_label1->setFont(glyphFont);
    // Without tracking, the label would get move events only while a button is held, and the
    // highlight would not follow the pointer.
    m_label1->setMouseTracking(true);
    m_label1->installEventFilter(this);
    m_label1->hide();

    // The margin between the border and the text box shows the surface in the button face
    // colour, as the control's own background.
    QPalette surface = palette();
    surface.setColor(QPalette::Window, colourFromRef(ButtonFaceRef, surface));
    setPalette(surface);
    setMouseTracking(true);
    // Brings the parts to their starting twip rectangles; ArrangeParts() places a part again only
    // when a value differs, so it cannot be relied on for the first placement.
    for (auto [part, rect] : {std::pair<QWidget *, QRectF>{m_border, m_borderRect},
                              {m_text1, m_text1Rect},
                              {m_shape1, m_shape1Rect},
                              {m_label1, m_label1Rect}})
        place(part, rect);
    resize(toPixelsX(m_size.width()), toPixelsY(m_size.height()));

    // Connected after the starting text is set, so construction raises no Change.
    connect(m_text1, &QLineEdit::textChanged, this, &Ovalin::Change);
    connect(m_text1, &TextBox::clicked, this, &Ovalin::Click);
    connect(m_text1, &TextBox::mouseMoved, this, [this] {
        emit MouseOver();
        setFace(NormalFace);
    });

    // Ends in ArrangeParts(), so a new control starts without its button and with an outer size
    // that fits its parts.
    MenuHide();
}

Ovalin::~Ovalin() = default;

// --- arrangement -------------------------------------------------------------------------

double Ovalin::borderAllowance() const
{
    // Computed as a 16-bit product: 547 pixels and more overflow.
    return checked16(static_cast<long long>(m_border->outlineWidth()) * 60);
}

// The button takes up width only while it is shown and the text box is enabled. isHidden() is
// asked instead of isVisible(), which would also be false while the parent window is not on
// screen.
double Ovalin::buttonAllowance() const
{
    return !m_shape1->isHidden() && m_text1->isEnabled() ? m_shape1Rect.width() : 0.0;
}

// Derives the outer size and the other parts from the text box. With a 1-pixel border (60), a text
// box of 1000 x 300 and a shown button of 255, the control becomes 1315 x 360, the button starts
// at 1060 and the outline is 1060 wide.
void Ovalin::ArrangeParts()
{
    // Comes first because it throws on overflow, at which point nothing has been changed.
    const double b = borderAllowance();
    const double k = buttonAllowance();
    const double w = b + m_text1Rect.width() + k;
    const double h = b + m_text1Rect.height();

    // Tells resizeEvent() that this resize is the control's own, so that it does not start
    // arranging again.
    m_arranging = true;
    setOuterSize(w, h);
    m_arranging = false;

    // Each part is placed again only when one of its values really changed.
    auto setHeight = [h](QRectF &rect) {
        if (rect.height() == h)
            return false;
        rect.setHeight(h);
        return true;
    };
    auto setLeft = [](QRectF &rect, double left) {
        if (rect.left() == left)
            return false;
        rect.moveLeft(left);
        return true;
    };
    auto setWidth = [](QRectF &rect, double width) {
        if (rect.width() == width)
            return false;
        rect.setWidth(width);
        return true;
    };
    bool shapeChanged = setHeight(m_shape1Rect);
    bool labelChanged = setHeight(m_label1Rect);
    bool borderChanged = setHeight(m_borderRect);
    labelChanged |= setWidth(m_label1Rect, m_shape1Rect.width());
    const double buttonLeft = b + m_text1Rect.width();
    shapeChanged |= setLeft(m_shape1Rect, buttonLeft);
    labelChanged |= setLeft(m_label1Rect, buttonLeft);
    // w - k is the border allowance plus the text width: the outline goes round the text box and
    // leaves the button outside.
    borderChanged |= setWidth(m_borderRect, std::abs(w - k));

    if (shapeChanged)
        place(m_shape1, m_shape1Rect);
    if (labelChanged)
        place(m_label1, m_label1Rect);
    if (borderChanged)
        place(m_border, m_borderRect);
}

// The reverse of ArrangeParts(): an outer size of 1315 x 360 with allowances of 60 and 255 gives a
// text box of 1000 x 300. If the width is less than the allowances, the difference counts as
// positive: 200 gives 115, and ArrangeParts() then makes the control 430 wide.
void Ovalin::resizeText(double width, double height)
{
    const double b = borderAllowance();
    const double k = buttonAllowance();
    const QSizeF inner(std::abs(width - b - k), std::abs(height - b));
    if (m_text1Rect.size() != inner) {
        m_text1Rect.setSize(inner);
        place(m_text1, m_text1Rect);
    }
}

// Pixels the text box reaches beyond its place on each side, into the blank between it and
// the outline, at a margin scale below 1.
int Ovalin::textGrowth() const
{
    // The blank is measured on the left and used for all four sides; an outline wider than the gap
    // leaves none.
    const int blank = std::max(0, toPixelsX(m_text1Rect.left()) - m_border->outlineWidth());
    // With a blank of 3 pixels, scale 1 gives no growth, 0.5 gives 3 - 1 = 2 and 0 gives 3. The
    // small addend keeps a product that falls just below a whole number from being rounded down by
    // one.
    return blank - int(std::floor(blank * m_text1->marginScale() + 1e-9));
}

// The only step from twips to pixels for the parts. The growth of the text box is added to the
// pixels alone, so the twip rectangle stays free of it and repeated calls do not add up.
void Ovalin::place(QWidget *part, const QRectF &twips)
{
    QRect pixels = toPixels(twips);
    if (part == m_text1) {
        const int grow = textGrowth();
        pixels.adjust(-grow, -grow, grow, grow);
    }
    if (part->geometry() == pixels)
        return;
    // The outline part is hidden and painted with the surface, which must show its new place.
    if (part == m_border)
        update(part->geometry() | pixels);
    part->setGeometry(pixels);
}

// m_size keeps the exact twips, and the pixel size is compared separately, because two twip sizes
// can round to the same pixels. Callers set m_arranging around this.
void Ovalin::setOuterSize(double width, double height)
{
    if (m_size != QSizeF(width, height))
        m_size = QSizeF(width, height);
    const QSize pixels(toPixelsX(width), toPixelsY(height));
    if (size() != pixels)
        resize(pixels);
}

void Ovalin::paintEvent(QPaintEvent *event)
{
    // Filled here rather than by the widget system, which would count the control as opaque:
    // many opaque children make every repaint of their parent costly. The surface with its
    // outline is kept as a picture: a dotted outline is slow to draw, and a canvas repaints
    // hundreds of controls at once.
    const Surface surface{size(), palette().color(backgroundRole()), m_border->geometry(),
                          m_border->outlineStyle(),
                          colourFromRef(m_border->outlineColour(), m_border->palette()),
                          m_border->outlineWidth(), devicePixelRatioF()};
    // Surface holds everything the picture depends on, with colours already resolved through the
    // palettes, so a palette change also leads to a new picture.
    if (!(surface == m_surface) || m_surfacePicture.isNull()) {
        m_surface = surface;
        m_surfacePicture = surfacePicture(surface, *m_border);
    }
    QPainter painter(this);
    const QRect r = event->rect();
    // The source rectangle is in the picture's own pixels: at ratio 2, an update of 20 x 10 at
    // (10, 5) is read as 40 x 20 at (20, 10).
    painter.drawImage(r, m_surfacePicture,
                      QRectF(QPointF(r.topLeft()) * surface.ratio, QSizeF(r.size()) * surface.ratio));
}

// Looks for a picture of this look and draws one if there is none. The border must be the part the
// surface was filled from, because the outline is drawn from the part's own settings.
QImage Ovalin::surfacePicture(const Surface &surface, const BorderShape &border)
{
    // Shared by all instances. QImage shares its data, so a control can go on using a picture
    // after it has left this list.
    static std::vector<std::pair<Surface, QImage>> pictures;
    for (const auto &[known, picture] : pictures) {
        if (known == surface)
            return picture;
    }
    QImage picture(surface.size * surface.ratio, QImage::Format_ARGB32_Premultiplied);
    // With the ratio set, paintOutline() can draw in the same coordinates as on the widget.
    picture.setDevicePixelRatio(surface.ratio);
    picture.fill(surface.face);
    {
        QPainter painter(&picture);
        border.paintOutline(painter);
    }
    if (pictures.size() >= 64)
        pictures.erase(pictures.begin());  // the oldest look
    pictures.emplace_back(surface, picture);
    return picture;
}

void Ovalin::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The size test catches events that arrive after m_arranging is cleared, such as the one Qt
    // sends when a widget resized while hidden is first shown.
    if (m_arranging || size() == QSize(toPixelsX(m_size.width()), toPixelsY(m_size.height())))
        return;
    // Resized in pixels by someone else: take the new size and fit the parts to it. An
    // overflowing border allowance cannot be thrown through the event loop, so the parts
    // then stay as they are.
    m_size = QSizeF(width() * twipsPerPixelX(), height() * twipsPerPixelY());
    try {
        resizeText(m_size.width(), m_size.height());
        ArrangeParts();
    } catch (const std::overflow_error &) {
    }
}

void Ovalin::MenuShow()
{
    // Called for its check alone: an overflow throws here, before any part is shown.
    borderAllowance();
    m_shape1->show();
    m_label1->show();
    // The text box keeps its width and the control grows by the button's width.
    ArrangeParts();
}

void Ovalin::MenuHide()
{
    // The same check as in MenuShow(), before any part is hidden.
    borderAllowance();
    m_shape1->hide();
    m_label1->hide();
    ArrangeParts();
}

bool Ovalin::isMenuShown() const
{
    return !m_shape1->isHidden();
}

// --- placement ---------------------------------------------------------------------------

double Ovalin::leftTwips() const
{
    // Worked out from the pixel position, so a place set by moveTwips() comes back rounded to
    // whole pixels, while the size stays exact in m_size.
    return x() * twipsPerPixelX();
}

double Ovalin::topTwips() const
{
    return y() * twipsPerPixelY();
}

void Ovalin::moveTwips(double left, double top)
{
    move(toPixelsX(left), toPixelsY(top));
}

// Fits the text box to the new size before arranging; ArrangeParts() takes the outer size from the
// text box and would otherwise bring the old size back.
void Ovalin::resizeTwips(double width, double height)
{
    borderAllowance();
    m_arranging = true;
    setOuterSize(width, height);
    m_arranging = false;
    resizeText(width, height);
    ArrangeParts();
}

void Ovalin::setGeometryTwips(double left, double top, double width, double height)
{
    // Checked before the move, so an overflow leaves the control where it was.
    borderAllowance();
    moveTwips(left, top);
    resizeTwips(width, height);
}

// --- pointer -----------------------------------------------------------------------------

void Ovalin::setFace(quint32 colour)
{
    // Runs on every pointer move, so an unchanged face must not cost a palette change and a
    // repaint.
    if (m_face == colour)
        return;
    m_face = colour;
    QPalette pal = m_shape1->palette();
    pal.setColor(QPalette::Window, colourFromRef(colour, pal));
    m_shape1->setPalette(pal);
}

// Reached over the control's own surface; it takes the highlight away when the pointer leaves the
// label for the margin.
void Ovalin::mouseMoveEvent(QMouseEvent *event)
{
    QWidget::mouseMoveEvent(event);
    emit MouseOver();
    setFace(NormalFace);
}

// Handles the pointer for the "»" label. Moves light up the button and raise no MouseOver, unlike
// moves over the text box or the margin.
bool Ovalin::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_label1)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseMove:
        setFace(HighlightFace);
        return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        // Consumed here, so the press does not go on to the control; the click is decided on
        // release.
        return true;
    case QEvent::MouseButtonRelease: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        // The label holds the pointer while the button is down, so the release can happen outside
        // it; dragging off before letting go cancels the click.
        if (mouse->button() == Qt::LeftButton &&
            m_label1->rect().contains(mouse->position().toPoint()))
            emit MenuClick();
        return true;
    }
    default:
        return QWidget::eventFilter(watched, event);
    }
}

// --- properties --------------------------------------------------------------------------

void Ovalin::notify(const char *name)
{
    // Silent while readProperties() runs, which goes through the same setters.
    if (!m_loading)
        emit propertyChanged(QString::fromLatin1(name));
}

int Ovalin::alignment() const
{
    return m_text1->alignmentCode();
}

void Ovalin::setAlignment(int alignment)
{
    m_text1->setAlignmentCode(alignment);
    notify("Alignment");
}

// The value is not kept; the call does nothing but report the property as set.
void Ovalin::setAutoSize(bool)
{
    notify("AutoSize");
}

quint32 Ovalin::backColor() const
{
    return m_text1->backColour();
}

void Ovalin::setBackColor(quint32 colour)
{
    m_text1->setBackColour(colour);
    notify("BackColor");
}

int Ovalin::borderStyle() const
{
    return m_border->outlineStyle();
}

void Ovalin::setBorderStyle(int style)
{
    // The range check runs first, so a refused style changes nothing and sends no notification.
    m_border->setOutlineStyle(checkedRange(style, 0, 6));
    notify("BorderStyle");
}

quint32 Ovalin::borderColor() const
{
    return m_border->outlineColour();
}

void Ovalin::setBorderColor(quint32 colour)
{
    m_border->setOutlineColour(colour);
    notify("BorderColor");
}

int Ovalin::borderWidth() const
{
    return m_border->outlineWidth();
}

void Ovalin::setBorderWidth(int width)
{
    // Stores the width and repaints, but moves no parts until the next ArrangeParts(). Widths from
    // 547 up are accepted here and make borderAllowance() throw at that point.
    m_border->setOutlineWidth(checkedRange(checked16(width), 0, 32767));
    notify("BorderWidth");
}

QFont Ovalin::textFont() const
{
    return m_text1->font();
}

void Ovalin::setTextFont(const QFont &font)
{
    m_text1->setWholeFont(font);
    notify("Font");
}

quint32 Ovalin::foreColor() const
{
    return m_text1->foreColour();
}

void Ovalin::setForeColor(quint32 colour)
{
    m_text1->setForeColour(colour);
    notify("ForeColor");
}

int Ovalin::maxLength() const
{
    // The 16-bit check sits on the reading side here; setMaxLength() passes the length to the text
    // box as given.
    return checked16(m_text1->maxLengthCode());
}

void Ovalin::setMaxLength(int length)
{
    m_text1->setMaxLengthCode(length);
    notify("MaxLength");
}

bool Ovalin::isLocked() const
{
    return m_text1->isReadOnly();
}

void Ovalin::setLocked(bool locked)
{
    m_text1->setReadOnly(locked);
    notify("Locked");
}

bool Ovalin::isTextEnabled() const
{
    return m_text1->isEnabled();
}

void Ovalin::setTextEnabled(bool enabled)
{
    // Disables the text box and not the whole control. buttonAllowance() takes the new state into
    // account at the next arrangement.
    m_text1->setEnabled(enabled);
    notify("Enabled");
}

QString Ovalin::passwordChar() const
{
    return m_text1->passwordChar();
}

void Ovalin::setPasswordChar(const QString &mask)
{
    m_text1->setPasswordChar(mask);
    notify("PasswordChar");
}

int Ovalin::selLength() const
{
    return m_text1->selLength16();
}

void Ovalin::setSelLength(int length)
{
    m_text1->setSelLength16(checked16(length));
    notify("SelLength");
}

int Ovalin::selStart() const
{
    return m_text1->selStart16();
}

void Ovalin::setSelStart(int start)
{
    m_text1->setSelStart16(checked16(start));
    notify("SelStart");
}

QString Ovalin::selText() const
{
    return m_text1->selectedText();
}

QString Ovalin::tag() const
{
    return m_text1->tag();
}

void Ovalin::setTag(const QString &tag)
{
    m_text1->setTag(tag);
    notify("Tag");
}

QString Ovalin::text() const
{
    return m_text1->text();
}

void Ovalin::setText(const QString &text)
{
    m_text1->setTextFromHost(text);
    notify("Text");
}

QString Ovalin::toolTipText() const
{
    return m_text1->toolTip();
}

void Ovalin::setToolTipText(const QString &tip)
{
    // The tip belongs to the text box, so it does not show over the button.
    m_text1->setToolTip(tip);
    notify("ToolTipText");
}

int Ovalin::buttonWidth() const
{
    // Rounded for callers; writeProperties() stores the width from the rectangle itself, with its
    // fraction.
    return int(std::lround(m_shape1Rect.width()));
}

// The outer width follows only while the button takes up room; a hidden button just keeps the
// width for the next MenuShow(). ArrangeParts() gives the label the same width.
void Ovalin::setButtonWidth(int width)
{
    // An overflow has to throw before the width is stored.
    borderAllowance();
    if (m_shape1Rect.width() != width) {
        m_shape1Rect.setWidth(width);
        place(m_shape1, m_shape1Rect);
    }
    ArrangeParts();
    notify("ButtonWidth");
}

int Ovalin::innerWidth() const
{
    return int(std::lround(m_text1Rect.width()));
}

// Sets the text box width, and the control follows: 1000 with a 1-pixel border and a hidden button
// gives an outer width of 1060.
void Ovalin::setInnerWidth(int width)
{
    borderAllowance();
    if (m_text1Rect.width() != width) {
        m_text1Rect.setWidth(width);
        place(m_text1, m_text1Rect);
    }
    ArrangeParts();
    notify("InnerWidth");
}

double Ovalin::marginScale() const
{
    return m_text1->marginScale();
}

void Ovalin::setMarginScale(double scale)
{
    m_text1->setMarginScale(scale);
    // The twip rectangle is unchanged, but place() works out the growth again from the new scale,
    // so no arranging is needed.
    place(m_text1, m_text1Rect);
    notify("MarginScale");
}

// --- persistence -------------------------------------------------------------------------

Ovalin::PropertyBag Ovalin::writeProperties() const
{
    PropertyBag bag;
    bagPut(bag, "Alignment", alignment());
    bagPut(bag, "BackColor", backColor());
    bagPut(bag, "BorderStyle", borderStyle());
    bagPut(bag, "BorderColor", borderColor());
    bagPut(bag, "BorderWidth", borderWidth());
    bagPut(bag, "Font", textFont());
    bagPut(bag, "ForeColor", foreColor());
    bagPut(bag, "MaxLength", maxLength());
    // From here to ToolTipText, a value equal to the last argument is left out. That argument must
    // match the fallback in readProperties(), or a left-out value would come back as another one.
    bagPutUnless(bag, "Locked", isLocked(), false);
    bagPutUnless(bag, "Enabled", isTextEnabled(), true);
    bagPutUnless(bag, "PasswordChar", passwordChar(), QString());
    bagPutUnless(bag, "SelLength", selLength(), 0);
    bagPutUnless(bag, "SelStart", selStart(), 0);
    bagPutUnless(bag, "Tag", tag(), QString());
    bagPutUnless(bag, "Text", text(), QString());
    bagPutUnless(bag, "ToolTipText", toolTipText(), QString());
    bagPut(bag, "ButtonWidth", float(m_shape1Rect.width()));
    bagPut(bag, "InnerWidth", float(m_text1Rect.width()));
    return bag;
}

// Names missing from the bag take the fallbacks given here, so the result does not depend on what
// the control held before.
void Ovalin::readProperties(const PropertyBag &bag)
{
    auto in = [&bag](const char *name, const QVariant &fallback) {
        return bagValue(bag, QString::fromLatin1(name), fallback);
    };
    // Refuse an overflowing border before anything is applied.
    const int storedBorderWidth = checked16(in("BorderWidth", 1).toLongLong());
    // The same product as in borderAllowance(): 546 gives 32760 and passes, 547 gives 32820 and
    // throws.
    checked16(static_cast<long long>(storedBorderWidth) * 60);

    m_loading = true;
    try {
        setAlignment(in("Alignment", 0).toInt());
        setBackColor(in("BackColor", 0xFFFFFFu).toUInt());
        setBorderStyle(in("BorderStyle", 1).toInt());
        setBorderColor(in("BorderColor", 0u).toUInt());
        setBorderWidth(storedBorderWidth);
        setTextFont(in("Font", QFont()).value<QFont>());
        setForeColor(in("ForeColor", 0u).toUInt());
        setMaxLength(in("MaxLength", 255).toInt());
        setLocked(in("Locked", false).toBool());
        setTextEnabled(in("Enabled", true).toBool());
        setPasswordChar(in("PasswordChar", QString()).toString());
        setSelLength(in("SelLength", 0).toInt());
        setSelStart(in("SelStart", 0).toInt());
        setTag(in("Tag", QString()).toString());
        setText(in("Text", QString()).toString());
        setToolTipText(in("ToolTipText", QString()).toString());
        // Set directly and not through setButtonWidth() and setInnerWidth(), which take whole
        // numbers and would each arrange the parts; this way fractions survive and one
        // ArrangeParts() at the end is enough.
        m_shape1Rect.setWidth(in("ButtonWidth", 255).toDouble());
        m_text1Rect.setWidth(in("InnerWidth", 255).toDouble());
        place(m_shape1, m_shape1Rect);
        place(m_text1, m_text1Rect);
        ArrangeParts();
    } catch (...) {
        // Without this reset, a failed load would silence propertyChanged for good. Properties
        // applied before the failure keep their new values.
        m_loading = false;
        throw;
    }
    m_loading = false;
}
