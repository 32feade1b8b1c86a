#pragma once

#include "core/writers/freeimage_library.h"

#include <string>

namespace zkr {

// One use of FreeImage: the library loaded (at its first use in the run), initialised with all
// plugins and a message handler that keeps the last message, de-initialised when the session
// ends. When the library cannot be loaded, library() is nullptr and lastMessage() says why.
class FreeImageSession {
public:
    FreeImageSession();
    ~FreeImageSession();
    FreeImageSession(const FreeImageSession &) = delete;
    FreeImageSession &operator=(const FreeImageSession &) = delete;

    const FreeImageLibrary *library() const { return library_; }

    // The library's last message; the bitmap conversion also stores its own failures here.
    static std::string &lastMessage();

private:
    const FreeImageLibrary *library_ = nullptr;
};

}  // namespace zkr
