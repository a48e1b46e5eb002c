#pragma once

#include "online/OnlineAccount.h"
#include "online/ServiceAddresses.h"
#include "online/StartText.h"

#include <filesystem>

namespace vesrin {

// The online side of the program run: where the service answers, the account with its
// state, and what the start text announced. Created once with the program's context.
struct OnlineSession {
    ServiceAddresses Addresses;
    OnlineAccount Account;
    StartText Start;
    // The folder above the program's folder, where the user file is kept for every game
    // installed beside this one.
    std::filesystem::path ParentFolder;
};

} // namespace vesrin
