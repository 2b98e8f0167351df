// The lines that a player quotes when asking for help: the id the server gave, and the game's version.
#pragma once

#include "engine/io/settings.h"
#include "engine/ui/text.h"
#include "player/records/client_data.h"

namespace lanehop {

/// Fills the two texts each time it is switched on. The id's is hidden until the server has given one.
class UIIdAndVersion : public Component {
public:
    UIIdAndVersion(ui::Text& id, ui::Text& version) : id_(id), version_(version) {}

private:
    void OnEnabled() override {
        const int code = ClientData::UserInfo().code;
        if (id_) {
            id_->SetText(fmt::format("ID: {}", code));
            id_->Shown(code > 0);
        }
        if (version_) version_->SetText(fmt::format("v{}", Settings().version));
    }

    Handle<ui::Text> id_, version_;
};

}  // namespace lanehop
