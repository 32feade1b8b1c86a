/*
 * Loads FreeImage at run time and fills a table of function pointers, so that the program starts
 * without it. The first call does the loading, and later calls get the same table or the same
 * failure text.
 */
#include "core/writers/freeimage_library.h"

#include <dlfcn.h>

namespace zkr {

namespace {

constexpr const char *kLibraryFile = "libfreeimage.so.3";

struct Loaded {
    FreeImageLibrary functions;
    std::string failure;  // empty when every function was found
};

// Only the first missing name is kept in failure; later lookups still run but leave the text
// alone.
template <typename Function>
bool resolve(void *handle, const char *name, Function &into, std::string &failure)
{
    into = reinterpret_cast<Function>(dlsym(handle, name));
    if (!into && failure.empty())
        failure = std::string(kLibraryFile) + " has no " + name;
    return into != nullptr;
}

// With RTLD_NOW a library whose own symbols cannot be resolved fails here rather than in the
// middle of a call; RTLD_LOCAL keeps its symbols out of later lookups by other libraries.
Loaded load()
{
    Loaded loaded;
    // Never closed: its plugins keep static state until the process ends.
    void *handle = dlopen(kLibraryFile, RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char *reason = dlerror();
        loaded.failure = "FreeImage (" + std::string(kLibraryFile) + ") is not installed"
            + (reason ? std::string(": ") + reason : std::string());
        return loaded;
    }
    FreeImageLibrary &f = loaded.functions;
    std::string &why = loaded.failure;
    resolve(handle, "FreeImage_Initialise", f.initialise, why);
    resolve(handle, "FreeImage_DeInitialise", f.deInitialise, why);
    resolve(handle, "FreeImage_SetOutputMessage", f.setOutputMessage, why);
    resolve(handle, "FreeImage_Allocate", f.allocate, why);
    resolve(handle, "FreeImage_Unload", f.unload, why);
    resolve(handle, "FreeImage_GetInfo", f.getInfo, why);
    resolve(handle, "FreeImage_GetBits", f.getBits, why);
    resolve(handle, "FreeImage_GetPitch", f.getPitch, why);
    resolve(handle, "FreeImage_ConvertTo24Bits", f.convertTo24Bits, why);
    resolve(handle, "FreeImage_OpenMemory", f.openMemory, why);
    resolve(handle, "FreeImage_CloseMemory", f.closeMemory, why);
    resolve(handle, "FreeImage_SaveToMemory", f.saveToMemory, why);
    resolve(handle, "FreeImage_AcquireMemory", f.acquireMemory, why);
    return loaded;
}

}  // namespace

const FreeImageLibrary *freeImageLibrary(std::string &failure)
{
    // A static local is initialised once, even with several threads calling. A failed load is
    // remembered too, so it is not tried again in this run.
    static const Loaded loaded = load();
    if (!loaded.failure.empty()) {
        failure = loaded.failure;
        return nullptr;
    }
    return &loaded.functions;
}

}  // namespace zkr
