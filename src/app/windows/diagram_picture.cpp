#include "app/windows/diagram_picture.h"

#include "core/format/diagram_reader.h"
#include "core/format/empty_document.h"
#include "core/render/print_image.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRectF>

#include <cmath>
#include <memory>

namespace zkr {

namespace {

// The example shipped with the program, compiled into it so the splash never depends on where
// the examples folder is.
const char *const kExampleResource = ":/zelkora/splash/Two draws without replacement.zkr";

// The example as the program reads it; empty when it cannot be read.
std::shared_ptr<const DiagramDocument> exampleDocument()
{
    QFile file(QString::fromUtf8(kExampleResource));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    const TwipsPerPixel tpp{15, 15};
    ReadOutcome read = readDiagram(std::string_view(bytes.constData(), std::size_t(bytes.size())),
                                   emptyDocument(tpp), tpp);
    if (!read.ok())
        return {};
    return std::make_shared<const DiagramDocument>(std::move(read.document));
}

}  // namespace

DiagramPicturePainter exampleDiagramPainter()
{
    const std::shared_ptr<const DiagramDocument> example = exampleDocument();
    if (!example)
        return {};
    return [example](QPainter &painter, const QRectF &target) {
        // Laid out a little larger than the target and scaled down, so that neighbouring
        // fractions keep apart and the labels stay legible.
        constexpr double kLayoutScale = 1.4;
        const TwipsPerPixel tpp{15, 15};
        DiagramDocument sized = *example;
        sized.width = std::floor(target.width() * kLayoutScale) * tpp.x;
        sized.height = std::floor(target.height() * kLayoutScale) * tpp.y;
        // Painted as vectors, so the picture is as sharp as the device it lands on.
        painter.save();
        painter.setClipRect(target);
        painter.fillRect(target, Qt::white);
        painter.translate(target.topLeft());
        painter.scale(target.width() / (sized.width / tpp.x), target.height() / (sized.height / tpp.y));
        SurfaceState state;
        RenderOptions options;
        options.guidelines = false;
        paintDiagram(painter, sized, RenderMode::PrintView, options, tpp, state);
        painter.restore();
    };
}

}  // namespace zkr
