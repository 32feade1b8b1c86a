#pragma once

#include <string>

namespace zkr::test {

// Points HOME and the XDG folders at a fresh private folder for this test program. Called once
// before any test runs; the folder is removed when the program ends.
void isolateEnvironment();

// The fresh folder made by isolateEnvironment().
const std::string &sandboxFolder();

// The whole content of a file, as bytes; empty when it cannot be read.
std::string fileBytes(const std::string &path);

}  // namespace zkr::test
