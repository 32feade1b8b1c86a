#include "core/writers/png_file.h"

#include <zlib.h>

#include <cstdint>
#include <vector>

namespace zkr {

namespace {

void putBig32(std::vector<unsigned char> &out, std::uint32_t value)
{
    out.push_back(static_cast<unsigned char>(value >> 24));
    out.push_back(static_cast<unsigned char>(value >> 16));
    out.push_back(static_cast<unsigned char>(value >> 8));
    out.push_back(static_cast<unsigned char>(value));
}

// A chunk: length, type, data and the CRC of type and data.
void putChunk(std::vector<unsigned char> &out, const char type[4], const unsigned char *data, std::size_t size)
{
    putBig32(out, static_cast<std::uint32_t>(size));
    const std::size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data, data + size);
    const uLong crc = crc32(0L, out.data() + start, static_cast<uInt>(size + 4));
    putBig32(out, static_cast<std::uint32_t>(crc));
}

struct Deflater {
    z_stream stream{};
    bool open = false;
    ~Deflater()
    {
        if (open)
            deflateEnd(&stream);
    }
};

bool allGrey(const QImage &image)
{
    const int w = image.width(), h = image.height();
    for (int y = 0; y < h; ++y) {
        const auto *pixel = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            if (qRed(pixel[x]) != qGreen(pixel[x]) || qGreen(pixel[x]) != qBlue(pixel[x]))
                return false;
        }
    }
    return true;
}

}  // namespace

std::variant<QByteArray, std::string> encodePng(const QImage &picture)
{
    const QImage image = picture.format() == QImage::Format_RGB32 ? picture
                                                                 : picture.convertToFormat(QImage::Format_RGB32);
    if (image.isNull())
        return std::string("Cannot write an empty picture.");
    const int w = image.width(), h = image.height();
    const bool grey = allGrey(image);
    const std::size_t channels = grey ? 1 : 3;

    std::vector<unsigned char> file = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<unsigned char> header;
    putBig32(header, static_cast<std::uint32_t>(w));
    putBig32(header, static_cast<std::uint32_t>(h));
    // 8 bits, grey or RGB, deflate, adaptive filtering, no interlace
    header.insert(header.end(), {8, static_cast<unsigned char>(grey ? 0 : 2), 0, 0, 0});
    putChunk(file, "IHDR", header.data(), header.size());
    if (image.dotsPerMeterX() > 0 && image.dotsPerMeterY() > 0) {
        std::vector<unsigned char> phys;
        putBig32(phys, static_cast<std::uint32_t>(image.dotsPerMeterX()));
        putBig32(phys, static_cast<std::uint32_t>(image.dotsPerMeterY()));
        phys.push_back(1);  // per metre
        putChunk(file, "pHYs", phys.data(), phys.size());
    }

    Deflater deflater;
    if (deflateInit2(&deflater.stream, Z_BEST_SPEED, Z_DEFLATED, 15, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return std::string("Cannot start the PNG compression.");
    deflater.open = true;
    std::vector<unsigned char> compressed(deflateBound(&deflater.stream, uLong(h) * (1 + channels * uLong(w))));
    deflater.stream.next_out = compressed.data();
    deflater.stream.avail_out = static_cast<uInt>(compressed.size());
    std::vector<unsigned char> row(1 + channels * std::size_t(w));
    row[0] = 0;  // filter type None
    for (int y = 0; y < h; ++y) {
        const auto *pixel = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        unsigned char *out = row.data() + 1;
        if (grey) {
            for (int x = 0; x < w; ++x)
                *out++ = static_cast<unsigned char>(qRed(pixel[x]));
        } else {
            for (int x = 0; x < w; ++x) {
                *out++ = static_cast<unsigned char>(qRed(pixel[x]));
                *out++ = static_cast<unsigned char>(qGreen(pixel[x]));
                *out++ = static_cast<unsigned char>(qBlue(pixel[x]));
            }
        }
        deflater.stream.next_in = row.data();
        deflater.stream.avail_in = static_cast<uInt>(row.size());
        const int flush = y == h - 1 ? Z_FINISH : Z_NO_FLUSH;
        const int result = deflate(&deflater.stream, flush);
        if (result != Z_OK && !(flush == Z_FINISH && result == Z_STREAM_END))
            return std::string("Cannot compress the picture.");
    }
    putChunk(file, "IDAT", compressed.data(), compressed.size() - deflater.stream.avail_out);
    putChunk(file, "IEND", nullptr, 0);

    return QByteArray(reinterpret_cast<const char *>(file.data()), static_cast<qsizetype>(file.size()));
}

}  // namespace zkr
