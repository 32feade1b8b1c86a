#include "core/writers/freeimage_session.h"

#include <FreeImage.h>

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
    FreeImage_Initialise(FALSE);
    FreeImage_SetOutputMessage(keepMessage);
}

FreeImageSession::~FreeImageSession()
{
    FreeImage_DeInitialise();
}

std::string &FreeImageSession::lastMessage()
{
    return g_lastMessage;
}

}  // namespace zkr
