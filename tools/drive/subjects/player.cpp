#include "drive/subjects/subjects.h"
#include "player/lives/wrapper_live.h"
#include "player/progress/wrapper_level.h"

namespace lanehop::drive {
namespace {

/// Null until start-up has loaded the record.
template <int PlayerData::*Field>
Json FromPlayerData() {
    const auto* player = GameDataCenter::Get<WrapperLevel>();
    return player ? Json(player->Data().*Field) : Json();
}

Json Lives() {
    const auto* lives = GameDataCenter::Get<WrapperLive>();
    return lives ? Json(lives->Lives()) : Json();
}

}  // namespace

Subject PlayerSubject() {
    return {.state = {
                {"level", FromPlayerData<&PlayerData::currentLevel>},
                {"gold", FromPlayerData<&PlayerData::gold>},
                {"lives", Lives},
            }};
}

}  // namespace lanehop::drive
