#pragma once

#include <string>

namespace zkr {

// One use of FreeImage: initialised with all plugins and a message handler that keeps the last
// message, de-initialised when the session ends.
class FreeImageSession {
public:
    FreeImageSession();
    ~FreeImageSession();
    FreeImageSession(const FreeImageSession &) = delete;
    FreeImageSession &operator=(const FreeImageSession &) = delete;

    // The library's last message; the bitmap conversion also stores its own failures here.
    static std::string &lastMessage();
};

}  // namespace zkr
