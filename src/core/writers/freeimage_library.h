#pragma once

#include <FreeImage.h>

#include <string>

namespace zkr {

// The FreeImage functions the JPEG writer uses. The library is loaded at the first JPEG, not
// at start: it pulls in a dozen image libraries (OpenEXR, TIFF, WebP, RAW...) that nothing
// else needs, and loading them was a good part of every zkrtool run.
struct FreeImageLibrary {
    decltype(&FreeImage_Initialise) initialise = nullptr;
    decltype(&FreeImage_DeInitialise) deInitialise = nullptr;
    decltype(&FreeImage_SetOutputMessage) setOutputMessage = nullptr;
    decltype(&FreeImage_Allocate) allocate = nullptr;
    decltype(&FreeImage_Unload) unload = nullptr;
    decltype(&FreeImage_GetInfo) getInfo = nullptr;
    decltype(&FreeImage_GetBits) getBits = nullptr;
    decltype(&FreeImage_GetPitch) getPitch = nullptr;
    decltype(&FreeImage_ConvertTo24Bits) convertTo24Bits = nullptr;
    decltype(&FreeImage_OpenMemory) openMemory = nullptr;
    decltype(&FreeImage_CloseMemory) closeMemory = nullptr;
    decltype(&FreeImage_SaveToMemory) saveToMemory = nullptr;
    decltype(&FreeImage_AcquireMemory) acquireMemory = nullptr;
};

// The library, loaded once and kept for the rest of the run; nullptr when it cannot be loaded,
// with the reason in `failure` (which names the missing file or function).
const FreeImageLibrary *freeImageLibrary(std::string &failure);

}  // namespace zkr
