#include "text_box.h"

#include "int16.h"
#include "password_style.h"

#include <QApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPaintEngine>
#include <QPainter>
#include <algorithm>
#include <climits>
#include <cmath>

namespace ControlKit {

TextBox::TextBox(QWidget *parent)
    : QLineEdit(parent)
{
    setFrame(false);
    setMouseTracking(true);
    applyColours();
}

int TextBox::alignmentCode() const
{
    const Qt::Alignment h = alignment() & Qt::AlignHorizontal_Mask;
    if (h & Qt::AlignRight)
        return 1;
    if (h & Qt::AlignHCenter)
        return 2;
    return 0;
}

void TextBox::setAlignmentCode(int code)
{
    static const Qt::Alignment horizontal[] = {Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter};
    setAlignment(horizontal[checkedRange(code, 0, 2)] | Qt::AlignVCenter);
}

void TextBox::setBackColour(ColourRef ref)
{
    m_back = ref;
    applyColours();
}

void TextBox::setForeColour(ColourRef ref)
{
    m_fore = ref;
    applyColours();
}

void TextBox::applyColours()
{
    // Resolve system colours against the inherited palette, then pin them in every group so a
    // disabled or unfocused box keeps the colours it was given.
    QPalette pal = parentWidget() ? parentWidget()->palette() : QApplication::palette(this);
    const QColor back = colourFromRef(m_back, pal);
    const QColor fore = colourFromRef(m_fore, pal);
    pal.setColor(QPalette::Base, back);
    pal.setColor(QPalette::Window, back);
    pal.setColor(QPalette::Active, QPalette::Text, fore);
    pal.setColor(QPalette::Inactive, QPalette::Text, fore);
    setPalette(pal);
}

int TextBox::maxLengthCode() const
{
    return maxLength() == INT_MAX ? 0 : maxLength();
}

void TextBox::setMaxLengthCode(int length)
{
    checkedRange(length, 0, 32767);
    // QLineEdit sets its text again on a new limit, which would move the caret to the end.
    const int start = hasSelectedText() ? selectionStart() : cursorPosition();
    const int selected = hasSelectedText() ? selectionLength() : 0;
    setMaxLength(length == 0 ? INT_MAX : length);
    setSelStart16(start);
    setSelLength16(selected);
}

void TextBox::setPasswordChar(const QString &mask)
{
    m_passwordChar = mask.left(1);
    PasswordStyle *old = m_maskStyle;
    if (m_passwordChar.isEmpty()) {
        m_maskStyle = nullptr;
        setStyle(nullptr);
        setEchoMode(Normal);
    } else {
        m_maskStyle = new PasswordStyle(m_passwordChar.at(0));
        m_maskStyle->setParent(this);
        setStyle(m_maskStyle);
        setEchoMode(Password);
    }
    delete old;
}

int TextBox::selStart16() const
{
    return checked16(hasSelectedText() ? selectionStart() : cursorPosition());
}

int TextBox::selLength16() const
{
    return checked16(hasSelectedText() ? selectionLength() : 0);
}

void TextBox::setSelStart16(int start)
{
    setCursorPosition(std::clamp(start, 0, int(text().size())));
}

void TextBox::setSelLength16(int length)
{
    const int start = hasSelectedText() ? selectionStart() : cursorPosition();
    const int fitted = std::clamp(length, 0, int(text().size()) - start);
    if (fitted == 0)
        setCursorPosition(start);
    else
        setSelection(start, fitted);
}

void TextBox::setTextFromHost(const QString &text)
{
    setText(text);
    setCursorPosition(0);
}

void TextBox::setWholeFont(const QFont &font)
{
    QFont whole = font;
    whole.setResolveMask(QFont::AllPropertiesResolved);
    setFont(whole);
}

void TextBox::setMarginScale(double scale)
{
    m_marginScale = std::clamp(scale, 0.0, 1.0);
    // Text margins add to the line edit's own, which a negative one takes back.
    const int take = kOwnMargin - int(std::floor(kOwnMargin * m_marginScale + 1e-9));
    setTextMargins(-take, 0, -take, 0);
}

void TextBox::mouseMoveEvent(QMouseEvent *event)
{
    QLineEdit::mouseMoveEvent(event);
    event->accept();
    emit mouseMoved();
}

void TextBox::mouseReleaseEvent(QMouseEvent *event)
{
    QLineEdit::mouseReleaseEvent(event);
    event->accept();
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

TextBoxLook TextBox::currentLook() const
{
    const QPalette colours = palette();
    return TextBoxLook{size(), text(), cursorPosition(), selectionStart(), selectionLength(),
                       alignment(), font(), colours, colours.currentColorGroup(), style(),
                       int(echoMode()), isReadOnly(), isEnabled(), hasFrame(), underMouse(),
                       layoutDirection(), placeholderText(), inputMask(), textMargins(),
                       actions().size() + (isClearButtonEnabled() ? 1 : 0)};
}

namespace {

// Caption and probability boxes are a few kilobytes each: the shared store holds the looks of
// a few thousand editors, and the boxes' own pictures are bounded as well, since a canvas may
// hold tens of thousands of boxes.
constexpr qsizetype kSharedBytes = 48 * 1024 * 1024;
constexpr qsizetype kOwnBytes = 64 * 1024 * 1024;
qsizetype ownBytes = 0;

LookPictures &sharedPictures()
{
    // Never destroyed: its fonts must not outlive the application's font cache at exit.
    static auto *pictures = new LookPictures(kSharedBytes);
    return *pictures;
}

}  // namespace

TextBox::~TextBox()
{
    forgetLook();
}

void TextBox::forgetLook()
{
    if (m_keptLook)
        ownBytes -= m_keptPicture.sizeInBytes();
    m_keptLook.reset();
    m_keptPicture = QImage();
}

void TextBox::holdPicture(const TextBoxLook &look, const QImage &picture)
{
    forgetLook();
    if (ownBytes + picture.sizeInBytes() > kOwnBytes)
        return;
    ownBytes += picture.sizeInBytes();
    m_keptPicture = picture;
    m_keptLook = std::make_unique<TextBoxLook>(look);
}

bool TextBox::shareable(const TextBoxLook &look) const
{
    // A box scrolled by the caret or a selection may keep that scrolling into a later look
    // (the line edit scrolls from where it was), so only boxes that never scrolled share.
    // Style sheets can tell boxes apart by name.
    return !m_scrolled && look.cursor == 0 && look.selectionStart < 0 &&
           !testAttribute(Qt::WA_StyleSheet);
}

void TextBox::paintEvent(QPaintEvent *event)
{
    // With the focus the box shows a blinking caret, and a drag over it shows the drop place.
    if (hasFocus() || m_dragOver) {
        forgetLook();
        paintFresh(event);
        return;
    }
    TextBoxLook look = currentLook();
    QImage picture;
    if (m_keptLook && *m_keptLook == look) {
        picture = m_keptPicture;
    } else {
        forgetLook();
        if (shareable(look)) {
            picture = sharedPictures().find(look);
            if (!picture.isNull())
                holdPicture(look, picture);
        }
    }
    if (!picture.isNull()) {
        // Pictures are kept at one pixel per pixel: a surface of another device pixel ratio
        // (a high-density screen) gets the box painted afresh, as sharp as that surface.
        QPainter painter(this);
        const QPaintEngine *engine = painter.paintEngine();
        const QPaintDevice *device = engine ? engine->paintDevice() : nullptr;
        if (!device || device->devicePixelRatioF() == picture.devicePixelRatio()) {
            painter.drawImage(event->rect(), picture, QRectF(event->rect()));
            return;
        }
    }
    paintFresh(event);
    if (event->region() == QRegion(rect())) {
        QPainter painter(this);
        keepLook(painter, look);
    }
}

// Takes the box's pixels from the surface just painted, when that surface is a picture in
// memory the box is drawn into unscaled and unclipped (a window's backing store).
void TextBox::keepLook(QPainter &painter, const TextBoxLook &look)
{
    const QPaintEngine *engine = painter.paintEngine();
    const QPaintDevice *device = engine ? engine->paintDevice() : nullptr;
    if (!device || device->devType() != QInternal::Image)
        return;
    const auto *surface = static_cast<const QImage *>(device);
    const QTransform toSurface = painter.deviceTransform();
    if (toSurface.type() > QTransform::TxTranslate)
        return;
    const QRect place = toSurface.mapRect(rect());
    if (!surface->rect().contains(place) || surface->devicePixelRatio() != 1.0)
        return;
    const QImage picture = surface->copy(place);
    if (shareable(look))
        sharedPictures().keep(look, picture);
    holdPicture(look, picture);
}

void TextBox::paintFresh(QPaintEvent *event)
{
    if (hasFocus() || cursorPosition() != 0 || hasSelectedText())
        m_scrolled = true;
    // The background is filled here rather than by the widget system: a widget it fills
    // counts as opaque, and many opaque children make every repaint of their parent costly.
    {
        QPainter painter(this);
        painter.fillRect(event->rect(), palette().brush(backgroundRole()));
    }
    QLineEdit::paintEvent(event);
}

void TextBox::dragEnterEvent(QDragEnterEvent *event)
{
    m_dragOver = true;
    QLineEdit::dragEnterEvent(event);
}

void TextBox::dragLeaveEvent(QDragLeaveEvent *event)
{
    m_dragOver = false;
    QLineEdit::dragLeaveEvent(event);
    update();
}

void TextBox::dropEvent(QDropEvent *event)
{
    m_dragOver = false;
    QLineEdit::dropEvent(event);
    update();
}

void TextBox::changeEvent(QEvent *event)
{
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::ParentChange)
        applyColours();
}

}  // namespace ControlKit
