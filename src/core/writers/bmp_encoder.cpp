/*
 * Encodes a picture as BMP in memory, without touching a file, and turns a refusal by Qt's writer
 * into an OutputFailure with that writer's error number and text.
 */
#include "core/writers/bmp_encoder.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>

namespace zkr {

std::variant<QByteArray, OutputFailure> encodeBmp(const QImage &picture, const std::string &source)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "bmp");
    if (!writer.write(picture))
        return OutputFailure{static_cast<int>(writer.error()), writer.errorString().toStdString(), source};
    return bytes;
}

}  // namespace zkr
