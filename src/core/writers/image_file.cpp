/*
 * Chooses PNG or BMP from the path, draws the print view and writes it, reporting each problem as
 * text. The extension is checked before drawing, so a wrong name costs no rendering.
 */
#include "core/writers/image_file.h"

#include "core/writers/png_file.h"
#include "core/render/print_image.h"
#include "core/render/render_failure.h"

#include <QImageWriter>
#include <QString>

namespace zkr {

std::string writePrintViewImage(const DiagramDocument &document, const std::string &path,
                                TwipsPerPixel tpp)
{
    const QString file = QString::fromStdString(path);
    // Without a dot, section() returns the whole string, so a file named just "png" would pass as
    // a suffix; the contains('.') checks below rule that out.
    const QString suffix = file.section(QLatin1Char('.'), -1).toLower();
    QByteArray format;
    if (file.contains(QLatin1Char('.')) && suffix == QLatin1String("png"))
        format = "png";
    else if (file.contains(QLatin1Char('.')) && suffix == QLatin1String("bmp"))
        format = "bmp";
    else
        return "The output name must end in .png or .bmp: " + path;

    QImage image;
    try {
        image = printViewImage(document, tpp);
    } catch (const RenderFailure &failure) {
        // The failure's number follows its text in brackets, since the returned string is all the
        // caller gets.
        return std::string(failure.what()) + " (" + std::to_string(failure.number()) + ")";
    }
    if (image.isNull())
        return "Cannot draw an image of this size.";
    if (format == "png")
        return writePngFile(image, path);
    QImageWriter writer(file, format);
    if (!writer.write(image))
        return "Cannot write " + path + ": " + writer.errorString().toStdString();
    return {};
}

}  // namespace zkr
