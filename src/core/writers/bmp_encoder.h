#pragma once

#include "core/writers/output_failure.h"

#include <QByteArray>

#include <variant>

class QImage;

namespace zkr {

// The picture as a Windows bitmap file through Qt's BMP writer, or why it cannot be one.
[[nodiscard]] std::variant<QByteArray, OutputFailure> encodeBmp(const QImage &picture, const std::string &source);

}  // namespace zkr
