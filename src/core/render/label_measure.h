#pragma once

#include "core/model/diagram_document.h"
#include "core/render/label_box.h"
#include "core/render/paint_surface.h"

#include <QFont>
#include <QString>

#include <array>
#include <cstddef>

namespace zkr {

// The places of one caption: its editor in the edit view and what the print view paints.
struct CaptionBoxes {
    LabelBox editor;
    LabelBox painted;  // empty for an empty text
    LabelBox area() const { return editor.united(painted); }
};

// The places of one probability: one editor for a decimal, two for a fraction (numerator and
// denominator), and everything the print view paints for it (blanking boxes, the ring of a
// bordered label, the texts).
struct ProbabilityBoxes {
    LabelBox mid, top, bottom;  // the editors; empty where the kind has none
    LabelBox painted;           // empty for an empty label
    LabelBox area() const { return mid.united(top).united(bottom).united(painted); }
};

// Measures labels in the renderer's fonts on the surface's device: the one source of every
// label rectangle, for drawing, for editors, for placing labels and for checking them. All
// boxes in twips; the editors' widths are whole pixels, as the controls take them.
class LabelMeasure {
public:
    LabelMeasure(PaintSurface &surface, const DiagramDocument &document);

    // The caption with the text centred on (x, y), the node's place.
    CaptionBoxes caption(const QString &text, double x, double y);

    // A probability label of one kind ('M' decimal, 'T' numerator, 'B' denominator) centred on
    // (x, y), on its own: the editor and the painted parts of that kind.
    ProbabilityBoxes probabilityPart(char letter, const QString &text, double x, double y);
    // Only the editor of that part: what the edit view loads.
    LabelBox probabilityEditor(char letter, const QString &text, double x, double y);
    // The node's whole probability label centred on (x, y). Texts "0" show empty.
    ProbabilityBoxes probability(const DiagramNode &node, double x, double y);

    // The path probability after a leaf whose caption (as the view shows it, empty for none) is
    // centred on (x, y): right of the caption, left of it in a mirrored tree, with the blank
    // round it. editView: beyond the caption's editor and its menu button rather than its
    // painted text.
    LabelBox pathEnd(const QString &text, const QString *caption, bool editView, double x, double y);
    // The same in both views together.
    LabelBox pathEndArea(const QString &text, const QString *caption, double x, double y);

    // A count below its node at (x, y), in the probability font: under the caption's editor
    // (which a bordered caption's box ends with) where a caption shows, else under the dot.
    LabelBox count(const QString &text, bool captioned, double x, double y);

    // The height of a probability text, and the width of an empty probability editor of a kind
    // ('M' decimal, 'T' numerator, 'B' denominator) in twips: its "0"s and a frame.
    double probabilityTextHeight();
    double probabilityEditorWidth(char letter = 'M');
    // The width of a probability editor of a kind that holds a text `textWidth` wide, in the
    // unit of its arguments: room for its "0"s or, for a longer text, for the text and the
    // caret, and the frame. The edit view's live editors grow by it while the user types.
    static double probabilityEditorWidth(char letter, double zeroWidth, double textWidth, double pixel);
    // The root dot, and the radius of every node dot (twips, on the horizontal axis).
    static constexpr double kDotRadius = 40;
    LabelBox dot(double x, double y) const;

    TwipsPerPixel twipsPerPixel() const { return m_surface.twipsPerPixel(); }
    const QFont &captionFont() const { return m_captionFont; }
    const QFont &probabilityFont() const { return m_probabilityFont; }

    // The "»" button of the node menu, which a caption's editor shows on its right while the
    // pointer rests on it (twips): the edit view keeps a path probability clear of it.
    static constexpr double kCaptionButtonTwips = 250;

    // The characters an empty probability editor has room for; its width is that many "0". A
    // fraction's two editors start narrower, so that a fraction fits a short level branch.
    static constexpr int kProbabilityChars = 4;
    static constexpr int kFractionPartChars = 2;

private:
    // The widths of the last few texts measured in one font (twips): trees repeat a few labels
    // ("Outcome", "1/2"), and a text that shares its characters with one kept is found by their
    // address, with no comparing and without setting the font on the surface.
    class RecentWidths {
    public:
        struct Widths {
            double text = 0;    // the text's own
            double editor = 0;  // its editor's (a probability's: a decimal's)
            double fractionEditor = 0;  // a numerator's or denominator's editor
        };
        const Widths *find(const QString &text) const
        {
            for (const Entry &e : m_entries) {
                if (e.text.constData() == text.constData() && e.text.size() == text.size() && !e.text.isNull())
                    return &e.widths;
            }
            for (const Entry &e : m_entries) {
                if (!e.text.isNull() && e.text.size() == text.size() && e.text == text)
                    return &e.widths;
            }
            return nullptr;
        }
        const Widths &keep(const QString &text, Widths widths)
        {
            Entry &e = m_entries[m_next];
            m_next = (m_next + 1) % m_entries.size();
            e.text = text.isNull() ? QStringLiteral("") : text;
            e.widths = widths;
            return e.widths;
        }

    private:
        struct Entry {
            QString text;  // null: unused
            Widths widths;
        };
        std::array<Entry, 4> m_entries;
        std::size_t m_next = 0;
    };

    double wholePixelsX(double twips) const;
    // The widths of a probability text that is not empty.
    const RecentWidths::Widths &probabilityWidths(const QString &text);

    PaintSurface &m_surface;
    const DiagramDocument &m_doc;
    QFont m_captionFont;
    QFont m_probabilityFont;
    // Measured once: the same for every label of the document (negative until then).
    double m_probabilityHeight = -1;
    double m_editorWidth = -1;
    double m_fractionEditorWidth = -1;
    double m_zeroWidth = 0;
    double m_captionHeight = -1;
    RecentWidths m_captions;
    RecentWidths m_probabilities;
};

// The label text a probability shows: "0" shows empty.
QString shownProbability(const std::string &text);

// What the edit view's caption editor for `text` is as wide as, in the caption font: the text and
// an "M" of room for the caret; an empty caption gets two, so that it stays easy to click.
QString captionEditorSample(const QString &text);

}  // namespace zkr
