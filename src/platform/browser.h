// Opens a web or store page outside the game.
#pragma once

#include <string>

#include "platform/service.h"

namespace lanehop {

class IBrowser : public Service<IBrowser> {
public:
    /// Hands the address to the desktop's opener as a single argument; no shell sees it.
    static std::unique_ptr<IBrowser> MakeStandIn();

    virtual bool Open(const std::string& url) = 0;
};

namespace Browser {

/// False, with a line in the log, when nothing was opened. Addresses can come from a server, so only web, store and
/// mail addresses are passed on.
bool OpenUrl(const std::string& url);

}  // namespace Browser

}  // namespace lanehop
