/*
 * Reads and changes the player's save for scripts: level, gold, boosters, lives and avatar. The
 * readings look up a wrapper in GameDataCenter and give null while it is absent, so they can be
 * asked for at any point of start-up. The commands go through the game's own methods and then send
 * the matching message or run a frame, so the game follows the change.
 */
#include "core/level/load_level_extensions.h"
#include "drive/subjects/subjects.h"
#include "player/config/game_context.h"
#include "player/lives/wrapper_live.h"
#include "player/progress/wrapper_level.h"
#include "player/records/client_data.h"
#include "sdk/facade/vocabulary.h"
#include "toolkit/context/messenger.h"

namespace lanehop::drive {
namespace {

/// Null until start-up has loaded the record.
template <int PlayerData::*Field>
Json FromPlayerData() {
    // The field is a template argument, so each instance is a plain function that fits the state
    // table; another int of the record needs only another row there.
    const auto* player = GameDataCenter::Get<WrapperLevel>();
    return player ? Json(player->Data().*Field) : Json();
}

Json Boosters() {
    const auto* player = GameDataCenter::Get<WrapperLevel>();
    return player ? ToJsonValue(player->Data().boosterFreeUsageTimeByName) : Json();
}

Json Lives() {
    const auto* lives = GameDataCenter::Get<WrapperLive>();
    return lives ? Json(lives->Lives()) : Json();
}

void GiveGold(Driver&, const Words& arguments) {
    // The balance changes before the message goes out, so a listener that reads the gold on
    // GoldReward finds the new amount.
    GameContext::WrapperLevel().AddGold(ToCount(arguments[0]), Why_SourceSink::Cheat, Where_SourceSink::Free);
    Messenger::Send<GoldReward>();
}

void LoseLives(Driver&, const Words& arguments) {
    // Lives go one at a time through SubtractLive, so each passes through its rules; a count of 0
    // takes none but still sends the message. GetOrCreate lets this work before the wrapper
    // exists.
    for (int i = ToCount(arguments[0]); i > 0; --i) GameDataCenter::GetOrCreate<WrapperLive>().SubtractLive();
    Messenger::Send<WrapperLive>();
}

/// The way a win leads on, but to any level: one script can then see several levels at several sizes.
void OpenLevel(Driver& driver, const Words& arguments) {
    // The scene change takes no level number, so the level has to be saved first for the game to
    // go there.
    GameContext::WrapperLevel().SaveLevel(ToCount(arguments[0]));
    LoadLevelExtensions::GetNextLevelAndChangeScene();
    driver.RunFrames(1);
}

}  // namespace

Subject PlayerSubject() {
    return {
        .commands = {{"give-gold N", "adds gold to the save", GiveGold},
                     {"lose-lives N", "takes lives as lost levels would", LoseLives},
                     {"open-level N", "sets the save to level N and goes to that level, as a win goes on", OpenLevel}},
        .state = {
            {"level", FromPlayerData<&PlayerData::currentLevel>},
            {"gold", FromPlayerData<&PlayerData::gold>},
            {"boosters", Boosters},
            {"lives", Lives},
            {"avatar", [] { return Json(ClientData::UserInfo().avatar_id); }},
        }};
}

}  // namespace lanehop::drive
