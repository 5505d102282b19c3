#pragma once

// The way a report reaches the user's mail program: Simple MAPI on Windows, xdg-email
// elsewhere. Both take a TMailMessage and answer with Finished(TMailHandOff).
#ifdef _WIN32
#include "mail/MapiEmail.h"
namespace dravent::gui {
using TMailProgram = TMapiEmail;
}
#else
#include "mail/XdgEmail.h"
namespace dravent::gui {
using TMailProgram = TXdgEmail;
}
#endif
