#pragma once

#include <QImage>

namespace zkr {

// A blank picture of width x height pixels in `format`, its pixels left as the system gives
// them (zero). A large one lives in memory the system may back with huge pages: a full-size
// diagram then takes a handful of page faults instead of a thousand and more, a tenth of the
// time to clear. A null picture when there is no memory for it.
QImage blankPicture(int width, int height, QImage::Format format);

}  // namespace zkr
