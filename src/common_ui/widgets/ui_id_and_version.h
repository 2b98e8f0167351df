// The line that a player quotes when asking for help.
#pragma once

#include "engine/io/settings.h"
#include "engine/ui/text.h"
#include "player/records/client_data.h"

namespace lanehop {

/// Add it beside a ui::Text. The id is left out until the server has given one.
class UIIdAndVersion : public Component {
    void OnEnabled() override {
        const int code = ClientData::UserInfo().code;
        GetNode().Get<ui::Text>()->SetText(
            fmt::format("ID: {} v{}", code != 0 ? std::to_string(code) : "", Settings().version));
    }
};

}  // namespace lanehop
