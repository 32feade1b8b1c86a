#include "core/writers/freeimage_session.h"

namespace zkr {

namespace {
// FreeImage's handler takes no context, so the message lives here; there is one UI thread.
std::string g_lastMessage;

void DLL_CALLCONV keepMessage(FREE_IMAGE_FORMAT, const char *message)
{
    g_lastMessage = message ? message : "";
}
}  // namespace

FreeImageSession::FreeImageSession()
{
    std::string failure;
    library_ = freeImageLibrary(failure);
    if (!library_) {
        g_lastMessage = failure;
        return;
    }
    library_->initialise(FALSE);
    library_->setOutputMessage(keepMessage);
}

FreeImageSession::~FreeImageSession()
{
    if (library_)
        library_->deInitialise();
}

std::string &FreeImageSession::lastMessage()
{
    return g_lastMessage;
}

}  // namespace zkr
