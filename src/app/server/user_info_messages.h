// Another player's records, as the server gives them.
#pragma once

#include <string>

#include "player/records/client_data.h"

namespace lanehop {

/// Asks for another player's records. No screen shows them.
struct CSUserBasicInfo : WithFields<CSUserBasicInfo, CSMessage> {
    std::string GetEvent() const override { return "cs_user_basic_info"; }

    int code = 0;
};
BOOST_DESCRIBE_STRUCT(CSUserBasicInfo, (VMessage), (code))

struct SCUserBasicInfo : WithFields<SCUserBasicInfo, SCMessage> {
    std::string GetEvent() const override { return "sc_user_basic_info"; }
    void OnData() override {}

    ClientData clientData;
};
BOOST_DESCRIBE_STRUCT(SCUserBasicInfo, (VMessage), (clientData))

}  // namespace lanehop
