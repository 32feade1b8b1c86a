#pragma once

#include "core/writers/output_failure.h"

#include <QByteArray>

#include <optional>
#include <string>

namespace zkr {

// Deletes whatever file stands at path; nothing there is no failure.
std::optional<OutputFailure> removeExistingFile(const std::string &path, const std::string &source);

// Writes bytes as the whole content of a new file at path.
std::optional<OutputFailure> writeWholeFile(const std::string &path, const QByteArray &bytes,
                                            const std::string &source);

}  // namespace zkr
