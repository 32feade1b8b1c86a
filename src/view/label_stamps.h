#pragma once

#include "view/label_slot.h"
#include "view/zoom.h"

#include <QHash>
#include <QImage>
#include <QPointer>
#include <QString>

#include <array>
#include <vector>

class QPainter;
class QWidget;

namespace zkr {

class ControlArray;

// Paints label slots in the look of their array's editor control: a hidden control of the
// array, given a slot's settings, paints itself once per look, and every label with that look
// is a copy of the picture. The label is therefore what a live editor at its place shows,
// pixel for pixel, without a control per label. The pictures are kept up to a size.
class LabelStamps {
public:
    explicit LabelStamps(const ControlArray &array);
    ~LabelStamps();
    LabelStamps(const LabelStamps &) = delete;
    LabelStamps &operator=(const LabelStamps &) = delete;

    // The slot at its rectangle, at the device pixel ratio of the painter's device. At a zoom
    // the painter's device holds the nominal picture at the screen's ratio times the factor,
    // and the label is the control as it stands at that zoom on the screen.
    void paint(QPainter &painter, const LabelSlot &slot, ViewZoom zoom = {});
    // A label that later ones cover: nothing is painted, but its picture is made if it is new,
    // as paint would. The stamp carries some state from one picture to the next (where a text
    // too wide for its box scrolls to), so pictures are made in the order of the labels.
    // `ratio` is ratioFor the painter the label would be painted with: found once for a run of
    // labels, as a device's ratio is asked of it through a virtual call.
    void pass(qreal ratio, const LabelSlot &slot, ViewZoom zoom = {});
    // The device pixel ratio of the pictures a painter is painted with at a zoom.
    static qreal ratioFor(const QPainter &painter, ViewZoom zoom = {});
    // The picture of a slot's look at a device pixel ratio and a zoom.
    const QImage &picture(const LabelSlot &slot, qreal ratio = 1.0, ViewZoom zoom = {});
    // How many pictures the stamps have made so far: while none is made, every picture comes
    // from those kept, and the stamp stays as it was.
    unsigned made() const { return m_made; }

    // What a label's picture depends on; fonts by their number in the stamps' own list.
    struct Look {
        QString text;
        QSize size;
        ColourRef fore = 0;
        ColourRef back = 0;
        int alignment = 0;
        int font = 0;
        QString extra;
        qreal ratio = 1.0;
        double zoom = 1.0;
        bool operator==(const Look &) const = default;
    };

private:
    // A look met lately, with its picture: labels in a row mostly repeat a few looks, and
    // comparing a slot with them costs less than hashing its look.
    struct Recent {
        QString text;
        QSize size;
        ColourRef fore = 0;
        ColourRef back = 0;
        int alignment = 0;
        QFont font;
        std::vector<std::pair<QByteArray, QVariant>> extra;
        qreal ratio = 1.0;
        double zoom = 1.0;
        QImage picture;
        bool matches(const LabelSlot &slot, qreal ratio, ViewZoom zoom) const;
    };

    Look lookOf(const LabelSlot &slot, qreal ratio, ViewZoom zoom);
    // The picture of a look from the kept pictures, made when there is none.
    const QImage &lookedUp(const LabelSlot &slot, qreal ratio, ViewZoom zoom);
    int fontNumber(const QFont &font);

    const ControlArray &m_array;
    QPointer<QWidget> m_stamp;
    // The extra properties the stamp was last configured with: a look with the same ones
    // needs only its own settings.
    std::vector<std::pair<QByteArray, QVariant>> m_stampExtra;
    bool m_stampConfigured = false;
    double m_stampZoom = 1.0;
    std::vector<QFont> m_fonts;
    QHash<Look, QImage> m_pictures;
    std::array<Recent, 8> m_recent;
    std::size_t m_nextRecent = 0;  // the one to replace next
    std::size_t m_lastRecent = 0;  // the one that answered last
    qsizetype m_bytes = 0;
    unsigned m_made = 0;
};

size_t qHash(const LabelStamps::Look &look, size_t seed = 0);

}  // namespace zkr
