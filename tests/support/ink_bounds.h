#pragma once

// The drawing's bounds in a picture as the tests see them, apart from the code under test.
#include <QImage>
#include <QRect>

namespace zkr::test {

// The smallest rectangle round every pixel whose grey is below limit: 255 for every pixel that
// is not pure white, 128 for the dark ones.
inline QRect inkBounds(const QImage &image, int limit = 255)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < limit)
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

}  // namespace zkr::test
