#include "core/writers/png_file.h"

#include "core/base/side_by_side.h"

#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <iterator>
#include <memory>
#include <vector>

namespace zkr {

namespace {

// Big-endian, as PNG stores its numbers.
unsigned char *putBig32(unsigned char *out, std::uint32_t value)
{
    *out++ = static_cast<unsigned char>(value >> 24);
    *out++ = static_cast<unsigned char>(value >> 16);
    *out++ = static_cast<unsigned char>(value >> 8);
    *out++ = static_cast<unsigned char>(value);
    return out;
}

// The bytes a chunk takes besides its data: length, type and CRC.
constexpr std::size_t kChunkFrame = 12;

// Starts a chunk of `size` data bytes at out: its length and type. The data follows at the
// pointer returned; endChunk then adds the CRC of type and data.
unsigned char *startChunk(unsigned char *out, const char type[4], std::size_t size)
{
    out = putBig32(out, static_cast<std::uint32_t>(size));
    return std::copy(type, type + 4, out);
}

unsigned char *endChunk(unsigned char *chunk, unsigned char *end)
{
    const unsigned char *type = chunk + 4;
    const uLong crc = crc32(0L, type, static_cast<uInt>(end - type));
    return putBig32(end, static_cast<std::uint32_t>(crc));
}

// Ends the zlib stream on every way out of encodePng, early error returns included. open is set
// only once deflateInit2 has succeeded, so a stream that never started is not ended.
struct Deflater {
    z_stream stream{};
    bool open = false;
    ~Deflater()
    {
        if (open)
            deflateEnd(&stream);
    }
};

// Rows of the picture compressed as one piece of the file's deflate stream. Its bytes are left
// unset until written: a page of memory that is never touched costs nothing.
struct Band {
    int firstRow = 0;
    int endRow = 0;
    bool failed = false;
    uLong adler = 0;
    std::size_t rawBytes = 0;
    std::unique_ptr<unsigned char[]> deflated;
    std::size_t deflatedSize = 0;
    std::size_t capacity = 0;

    // Room for more deflated bytes after the first `deflatedSize`.
    void grow()
    {
        capacity = capacity == 0 ? kFirstCapacity : 2 * capacity;
        auto larger = std::make_unique_for_overwrite<unsigned char[]>(capacity);
        std::copy_n(deflated.get(), deflatedSize, larger.get());
        deflated = std::move(larger);
    }

    // A grey band of a diagram deflates to a few kilobytes.
    static constexpr std::size_t kFirstCapacity = 16 * 1024;
};

// The picture's rows in bands, so that each compresses on a processor of its own: deflating is
// most of the time a picture takes to write. The bands depend on the height alone, so a picture
// always gives the same file. Eight took three quarters of the time of four on a busy machine.
constexpr int kBandRows = 128;
constexpr int kMostBands = 8;

// Half the hash table and symbol buffer of zlib's default (8): a band touches 64 KB less fresh
// memory, each page of which the system must fault in, for files of the same size give or take
// 2 %.
constexpr int kMemLevel = 7;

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
    if (deflateInit2(&deflater.stream, Z_BEST_SPEED, Z_DEFLATED, -15, kMemLevel, Z_DEFAULT_STRATEGY) != Z_OK) {
        band.failed = true;
        return;
    }
    deflater.open = true;
    z_stream &stream = deflater.stream;
    std::vector<unsigned char> row(1 + channels * std::size_t(w));
    row[0] = 0;  // filter type None
    band.adler = adler32(0L, Z_NULL, 0);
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
            if (band.deflatedSize == band.capacity)
                band.grow();
            stream.next_out = band.deflated.get() + band.deflatedSize;
            stream.avail_out = static_cast<uInt>(band.capacity - band.deflatedSize);
            result = deflate(&stream, flush);
            band.deflatedSize = band.capacity - stream.avail_out;
            if (result != Z_OK && result != Z_STREAM_END && result != Z_BUF_ERROR) {
                band.failed = true;
                return;
            }
            // Done with the row once deflate has room left over; the end needs Z_STREAM_END.
        } while (stream.avail_out == 0 || (flush == Z_FINISH && result != Z_STREAM_END));
    }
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

    // The file in one piece of memory of its final size: signature, header, resolution, the
    // one zlib stream (its header for a 32 KB window and the fastest level, the bands, the sum
    // of all rows) and the end.
    static constexpr unsigned char kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    const bool resolution = image.dotsPerMeterX() > 0 && image.dotsPerMeterY() > 0;
    std::size_t streamSize = 2 + 4;
    for (const Band &band : bands)
        streamSize += band.deflatedSize;
    const std::size_t fileSize = sizeof kSignature + (kChunkFrame + 13) + (resolution ? kChunkFrame + 9 : 0)
        + (kChunkFrame + streamSize) + kChunkFrame;
    QByteArray file(static_cast<qsizetype>(fileSize), Qt::Uninitialized);
    auto *const begin = reinterpret_cast<unsigned char *>(file.data());
    unsigned char *out = std::copy(std::begin(kSignature), std::end(kSignature), begin);

    unsigned char *chunk = out;
    out = startChunk(out, "IHDR", 13);
    out = putBig32(out, static_cast<std::uint32_t>(w));
    out = putBig32(out, static_cast<std::uint32_t>(h));
    // 8 bits, grey or RGB, deflate, adaptive filtering, no interlace
    for (const unsigned char byte : {8, grey ? 0 : 2, 0, 0, 0})
        *out++ = byte;
    out = endChunk(chunk, out);
    if (resolution) {
        chunk = out;
        out = startChunk(out, "pHYs", 9);
        out = putBig32(out, static_cast<std::uint32_t>(image.dotsPerMeterX()));
        out = putBig32(out, static_cast<std::uint32_t>(image.dotsPerMeterY()));
        *out++ = 1;  // per metre
        out = endChunk(chunk, out);
    }
    chunk = out;
    out = startChunk(out, "IDAT", streamSize);
    *out++ = 0x78;
    *out++ = 0x01;
    uLong adler = adler32(0L, Z_NULL, 0);
    for (const Band &band : bands) {
        out = std::copy_n(band.deflated.get(), band.deflatedSize, out);
        adler = adler32_combine(adler, band.adler, static_cast<z_off_t>(band.rawBytes));
    }
    out = putBig32(out, static_cast<std::uint32_t>(adler));
    out = endChunk(chunk, out);
    out = endChunk(out, startChunk(out, "IEND", 0));
    Q_ASSERT(out == begin + fileSize);
    return file;
}

}  // namespace zkr
