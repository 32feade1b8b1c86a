#include "core/writers/png_file.h"

#include "core/base/side_by_side.h"

#include <zlib.h>

#include <algorithm>
#include <atomic>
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

// Rows of the picture compressed as one piece of the file's deflate stream.
struct Band {
    int firstRow = 0;
    int endRow = 0;
    bool failed = false;
    uLong adler = 0;
    std::size_t rawBytes = 0;
    std::vector<unsigned char> deflated;
};

// The picture's rows in bands, so that each compresses on a processor of its own: deflating is
// most of the time a picture takes to write. The bands depend on the height alone, so a picture
// always gives the same file. Eight took three quarters of the time of four on a busy machine.
constexpr int kBandRows = 128;
constexpr int kMostBands = 8;

std::vector<Band> bandsFor(int height)
{
    const int count = std::clamp(height / kBandRows, 1, kMostBands);
    std::vector<Band> bands(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        bands[std::size_t(i)].firstRow = int(std::int64_t(height) * i / count);
        bands[std::size_t(i)].endRow = int(std::int64_t(height) * (i + 1) / count);
    }
    return bands;
}

// The row's pixels as grey bytes; false when one is not grey (its red, green and blue differ).
bool greyRow(const QRgb *pixel, int width, unsigned char *out)
{
    std::uint32_t mixed = 0;
    for (int x = 0; x < width; ++x) {
        mixed |= (pixel[x] ^ (pixel[x] >> 8)) & 0xFFFFu;
        out[x] = static_cast<unsigned char>(pixel[x]);
    }
    return mixed == 0;
}

void rgbRow(const QRgb *pixel, int width, unsigned char *out)
{
    for (int x = 0; x < width; ++x) {
        *out++ = static_cast<unsigned char>(qRed(pixel[x]));
        *out++ = static_cast<unsigned char>(qGreen(pixel[x]));
        *out++ = static_cast<unsigned char>(qBlue(pixel[x]));
    }
}

// The band's rows, each unfiltered behind its filter byte, as raw deflate data that ends on a
// byte boundary (the last band ends the stream), with their Adler-32 sum. A row at a time, so
// that a large picture needs no second copy of its pixels. Grey rows are tried first: a pixel
// that is not grey sets `colour` and stops every band, to be written again in RGB.
void deflateBand(const QImage &image, std::size_t channels, bool last, Band &band, std::atomic<bool> &colour)
{
    const int w = image.width();
    Deflater deflater;
    // Raw deflate: the zlib header and sum are the file's, around all bands.
    if (deflateInit2(&deflater.stream, Z_BEST_SPEED, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
        band.failed = true;
        return;
    }
    deflater.open = true;
    z_stream &stream = deflater.stream;
    std::vector<unsigned char> row(1 + channels * std::size_t(w));
    row[0] = 0;  // filter type None
    band.adler = adler32(0L, Z_NULL, 0);
    band.deflated.resize(64 * 1024);
    std::size_t written = 0;
    for (int y = band.firstRow; y < band.endRow; ++y) {
        const auto *pixel = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        if (channels == 3) {
            rgbRow(pixel, w, row.data() + 1);
        } else if (colour.load(std::memory_order_relaxed) || !greyRow(pixel, w, row.data() + 1)) {
            colour.store(true, std::memory_order_relaxed);
            return;
        }
        band.adler = adler32(band.adler, row.data(), static_cast<uInt>(row.size()));
        band.rawBytes += row.size();
        stream.next_in = row.data();
        stream.avail_in = static_cast<uInt>(row.size());
        const int flush = y + 1 < band.endRow ? Z_NO_FLUSH : last ? Z_FINISH : Z_SYNC_FLUSH;
        int result = Z_OK;
        do {
            if (written == band.deflated.size())
                band.deflated.resize(band.deflated.size() * 2);
            stream.next_out = band.deflated.data() + written;
            stream.avail_out = static_cast<uInt>(band.deflated.size() - written);
            result = deflate(&stream, flush);
            written = band.deflated.size() - stream.avail_out;
            if (result != Z_OK && result != Z_STREAM_END && result != Z_BUF_ERROR) {
                band.failed = true;
                return;
            }
            // Done with the row once deflate has room left over; the end needs Z_STREAM_END.
        } while (stream.avail_out == 0 || (flush == Z_FINISH && result != Z_STREAM_END));
    }
    band.deflated.resize(written);
}

}  // namespace

std::variant<QByteArray, std::string> encodePng(const QImage &picture)
{
    const QImage image = picture.format() == QImage::Format_RGB32 ? picture
                                                                 : picture.convertToFormat(QImage::Format_RGB32);
    if (image.isNull())
        return std::string("Cannot write an empty picture.");
    const int w = image.width(), h = image.height();
    std::vector<Band> bands = bandsFor(h);
    std::atomic<bool> colour = false;
    const auto deflateAll = [&](std::size_t channels) {
        runSideBySide(bands.size(), [&](std::size_t i) {
            bands[i] = Band{.firstRow = bands[i].firstRow, .endRow = bands[i].endRow, .deflated = {}};
            deflateBand(image, channels, i + 1 == bands.size(), bands[i], colour);
        });
    };
    deflateAll(1);
    const bool grey = !colour;
    if (!grey)
        deflateAll(3);
    if (std::any_of(bands.begin(), bands.end(), [](const Band &band) { return band.failed; }))
        return std::string("Cannot compress the picture.");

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

    // One zlib stream: its header (32 KB window, fastest level), the bands, the sum of all rows.
    std::vector<unsigned char> stream = {0x78, 0x01};
    std::size_t size = stream.size() + 4;
    for (const Band &band : bands)
        size += band.deflated.size();
    stream.reserve(size);
    uLong adler = adler32(0L, Z_NULL, 0);
    for (const Band &band : bands) {
        stream.insert(stream.end(), band.deflated.begin(), band.deflated.end());
        adler = adler32_combine(adler, band.adler, static_cast<z_off_t>(band.rawBytes));
    }
    putBig32(stream, static_cast<std::uint32_t>(adler));
    putChunk(file, "IDAT", stream.data(), stream.size());
    putChunk(file, "IEND", nullptr, 0);

    return QByteArray(reinterpret_cast<const char *>(file.data()), static_cast<qsizetype>(file.size()));
}

}  // namespace zkr
