#include "core/render/picture_memory.h"

#include <cstdint>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace zkr {

namespace {

#if defined(MADV_HUGEPAGE)
constexpr std::size_t kHugePage = std::size_t(2) << 20;

// Below this the pages the allocator has are as good.
constexpr std::size_t kLeastHugePicture = 2 * kHugePage;

struct Mapping {
    void *start;
    std::size_t length;
};

void unmap(void *info)
{
    const auto *mapping = static_cast<Mapping *>(info);
    ::munmap(mapping->start, mapping->length);
    delete mapping;
}
#endif

}  // namespace

QImage blankPicture(int width, int height, QImage::Format format)
{
#if defined(MADV_HUGEPAGE)
    const int depth = QImage::toPixelFormat(format).bitsPerPixel();
    // Rows on 32-bit boundaries, as QImage lays them out itself.
    const qsizetype bytesPerLine = ((qsizetype(width) * depth + 31) >> 5) << 2;
    const std::size_t bytes = std::size_t(bytesPerLine) * std::size_t(height);
    if (width > 0 && height > 0 && depth > 0 && bytes >= kLeastHugePicture
        && bytes / std::size_t(bytesPerLine) == std::size_t(height)) {
        // One huge page more than needed, so that the pixels can start on a huge-page boundary.
        const std::size_t length = ((bytes + kHugePage - 1) & ~(kHugePage - 1)) + kHugePage;
        void *start = ::mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (start != MAP_FAILED) {
            const auto aligned = (reinterpret_cast<std::uintptr_t>(start) + kHugePage - 1) & ~(kHugePage - 1);
            auto *pixels = reinterpret_cast<uchar *>(aligned);
            // A system without them keeps the normal pages: only the speed differs.
            ::madvise(pixels, length - (aligned - reinterpret_cast<std::uintptr_t>(start)), MADV_HUGEPAGE);
            auto *mapping = new Mapping{start, length};
            QImage image(pixels, width, height, bytesPerLine, format, unmap, mapping);
            if (!image.isNull())
                return image;
            unmap(mapping);
        }
    }
#endif
    return QImage(width, height, format);
}

}  // namespace zkr
