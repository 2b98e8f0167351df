/*
 * Runs the player's progress: levels, streaks, the chest, gold and boosters. Changes are made in
 * data_; SaveOnClient copies it to saved_, and both the stored record and the message to the
 * server are taken from that copy. Play marks a level as begun, and WinLevel or LoseLevel ends it.
 * A mark still set at start-up or when the server's record arrives counts as a loss. Features
 * outside take part through PlayerHooks, which are called before the level number and the streaks
 * change.
 */
#include "player/progress/wrapper_level.h"

#include <algorithm>
#include <cctype>

#include "engine/base/math.h"
#include "player/config/game_context.h"
#include "player/lives/wrapper_live.h"
#include "player/player_hooks.h"
#include "player/progress/level_requests.h"
#include "player/records/client_data.h"
#include "player/records/record_rules.h"
#include "player/records/stored_record.h"
#include "sdk/facade/log_lumetrix.h"
#include "toolkit/context/messenger.h"
#include "toolkit/scene/load_scene_manager.h"
#include "toolkit/time/do_all_the_same_thing_one_time.h"
#include "toolkit/time/wrapper_time.h"

namespace lanehop {
namespace {

constexpr int kGoldByDifficulty[] = {50, 100, 150};
constexpr int kGoldByWinStreak[WrapperLevel::kMaxWinStreak + 1] = {0, 10, 20, 20};
constexpr std::string_view kTutorialWinStreakKey = "tutorial_win_streak";
constexpr std::string_view kGold = "Gold";

/// Twice: by its worth in gold, and as itself.
void LogChange(FlowType flow, std::string_view resource, int amount, std::string_view why, std::string_view where) {
    // Lives bought with gold are logged once, as the plain resource, without the entry by worth.
    const bool livesForGold = flow == FlowType::Sink && resource == kGold && why == Why_SourceSink::LiveShopGold;
    if (!livesForGold) LogLumetrix::ChangeResourceToGold(flow, resource, amount, why, where);
    LogLumetrix::LogResource(flow, why, resource, where, amount, GameContext::LevelCurrent());
}

}  // namespace

void WrapperLevel::OnInitialize() {
    // Held to the server's rules, so that progress that no play could reach is neither played nor copied.
    data_ = LoadRecord<PlayerData>(Key, &GameRecordRules()).value_or(PlayerData{});
    // The day can move forward but not back, even if the clock now shows an earlier one than the
    // record.
    data_.day = std::max(data_.day, WrapperTime::CurrentDay());
    SaveOnClient();
    levelUnlockWinStreak_ = RemoteConfigManager::EventLevels(&RemoteConfigData::levelWinStreak).unlock;
    // The mark was saved by Play and not cleared, so the app was closed inside a level.
    // SaveOnClient above has just filled saved_ from the loaded record.
    if (saved_.isOnGame == 1) LoseLevel(true);
}

void WrapperLevel::DoCheckLevelWinStreak() {
    const auto& hooks = PlayerHooks::Instance();
    // The popup opens directly unless this is the level for the introduction and it has not been
    // shown. Otherwise the introduction gets the popup as its way on.
    if (IsTutorialWinStreak() || data_.currentLevel != levelShowWinStreak) return hooks.showPlayPopup();
    hooks.showWinStreakIntro(hooks.showPlayPopup);
    SetTutorialWinStreak(true);
}

bool WrapperLevel::Play() {
    const PlayerHooks& hooks = PlayerHooks::Instance();
    hooks.levelPlayed.RaiseGuarded("Level played");
    // A level that could not be opened has not begun, and the next start takes nothing for it.
    if (hooks.loadCurrentLevel && !hooks.loadCurrentLevel()) return false;
    // Saved at once, so that a start after the app is closed in mid-level finds the mark.
    data_.isOnGame = 1;
    SaveOnClient();
    return true;
}

void WrapperLevel::WinLevel() {
    PlayerHooks::Instance().levelWon.RaiseGuarded("Level won");
    GameContext::SetCountTryagain(0);

    if (IsUnlockWinStreak()) data_.winStreak = std::min(AddClamped(data_.winStreak, 1), kMaxWinStreak);
    // A win after losses only ends the run: -3 becomes 0, and the next win makes it 1. LoseLevel
    // mirrors this.
    data_.streak = data_.streak < 0 ? 0 : AddClamped(data_.streak, 1);
    data_.currentLevel = AddClamped(data_.currentLevel, 1);
    data_.isOnGame = 0;
    // Read before UpdateChest, which may empty the chest and move to the next, so that `before`
    // shows the state without this win.
    lastChestStep_.before = ProgressChest();
    lastChestStep_.rewards = UpdateChest({.why = "EndLevel_Chest"});
    // UpdateChest does not save after it has emptied a full chest, so the new index and progress
    // are saved here.
    SaveAndSend();

    const auto& requests = GameDictionaryCenter::CSMessagesByLevels();
    if (const auto due = requests.find(data_.currentLevel); due != requests.end())
        for (const auto& request : due->second) request->Send();
}

void WrapperLevel::LoseLevel(bool byQuitApp) {
    // Handlers and penalties run while data_ still holds the streaks from before the loss.
    PlayerHooks::Instance().levelLost.RaiseGuarded("Level lost");
    ChargeLossPenalties(byQuitApp);

    data_.winStreak = 0;
    data_.streak = data_.streak > 0 ? 0 : AddClamped(data_.streak, -1);
    data_.isOnGame = 0;
    SaveAndSend();
}

void WrapperLevel::ChargeLossPenalties(bool byQuitApp) {
    // A copy, so that the life put in front is not added to the shared list again with each loss.
    auto penalties = PlayerHooks::Instance().lossPenalties;
    penalties.insert(penalties.begin(), LossPenalty(&WrapperLive::SubtractLive));

    for (const LossPenalty& penalty : penalties) {
        // At start-up the features do not exist yet; each asks for what it owes once its own record is in.
        if (byQuitApp) {
            punishedByQuitApp_.insert(penalty.feature);
        } else if (Object* feature = GameDataCenter::Get(penalty.feature)) {
            // Guarded one by one, so that a charge that throws does not keep the later features
            // from theirs.
            Guarded("Loss penalty", [&] { penalty.charge(*feature); });
        }
    }
}

void WrapperLevel::DoCountFirstReviveNotByAds() {
    data_.revivalTime = AddClamped(data_.revivalTime, 1);
    SaveAndSend();
}

int WrapperLevel::GoldWinGame(ModeDifficulty difficulty) { return kGoldByDifficulty[static_cast<int>(difficulty)]; }

int WrapperLevel::GoldWinStreakAmount(int streak) {
    // The bounds check protects the table: a streak of 3 gives 20, while -1 or 4 gives 0.
    return streak >= 0 && streak <= kMaxWinStreak ? kGoldByWinStreak[streak] : 0;
}

bool WrapperLevel::IsTutorialWinStreak() const { return Prefs::GetInt(kTutorialWinStreakKey) == 1; }

void WrapperLevel::SetTutorialWinStreak(bool shown) { Prefs::SetInt(kTutorialWinStreakKey, shown); }

ChestProgress WrapperLevel::ProgressChest() const {
    return {data_.chestEndProgress, EndLevelChest(data_.chestEndIndex).requireLevel};
}

RewardList WrapperLevel::UpdateChest(const ResourceInfo& info) {
    // Taken before the index moves on, so the rewards returned are those claimed. Chest 0 needs 2
    // wins: the first returns nothing, the second claims its booster, sets progress to 0 and the
    // index to 1.
    const ChestEndGameInfo chest = EndLevelChest(data_.chestEndIndex);
    data_.chestEndProgress = AddClamped(data_.chestEndProgress, 1);
    if (data_.chestEndProgress < chest.requireLevel) {
        SaveAndSend();
        return {};
    }
    BaseCollector::Claim(chest.lsReward, info);
    data_.chestEndProgress = 0;
    data_.chestEndIndex = NextEndLevelChest(data_.chestEndIndex);
    return chest.lsReward;
}

void WrapperLevel::AddGold(int value, const std::string& why, const std::string& where) {
    if (value <= 0) return;
    data_.gold = AddClamped(data_.gold, value);
    if (why != Why_SourceSink::Cheat && why != Why_SourceSink::None)
        LogChange(FlowType::Source, kGold, value, why, where);
    SaveAndSend();
}

void WrapperLevel::SubtractGold(int value, const std::string& why, const std::string& where) {
    if (value <= 0) return;
    // The balance stops at 0: taking 50 from 30 leaves 0.
    data_.gold = std::max(AddClamped(data_.gold, -value), 0);
    LogChange(FlowType::Sink, kGold, value, why, where);
    // Saved first, so that the counters read the new amount.
    SaveAndSend();
    Messenger::Send<GoldReward>();
}

int WrapperLevel::BoosterCount(std::string_view boosterName) const {
    const int* count = data_.boosterFreeUsageTimeByName.Find(boosterName);
    return count ? *count : 0;
}

void WrapperLevel::AddBooster(const std::string& boosterName, int amount, const std::string& why,
                              const std::string& where) {
    LogChange(FlowType::Source, boosterName, amount, why, where);
    SetBoosterCount(boosterName, AddClamped(BoosterCount(boosterName), amount));
}

void WrapperLevel::SubtractBooster(const std::string& boosterName, int amount, const std::string& why,
                                   const std::string& where) {
    LogChange(FlowType::Sink, boosterName, amount, why, where);
    SetBoosterCount(boosterName, AddClamped(BoosterCount(boosterName), -amount));
}

void WrapperLevel::SetBoosterCount(const std::string& boosterName, int count) {
    // The count is set before the message goes out, so a listener that calls BoosterCount reads
    // the new one.
    data_.boosterFreeUsageTimeByName[boosterName] = std::max(count, 0);
    SaveOnClient();
    Messenger::Send<BoosterCountChanged>();
    SendToServer();
}

void WrapperLevel::SaveBoosterFreeTimeUsage(const std::string& boosterName, int value) {
    // Writes the value as given, with no floor at 0, no log entry and no BoosterCountChanged,
    // unlike SetBoosterCount.
    data_.boosterFreeUsageTimeByName[boosterName] = value;
    SaveAndSend();
}

bool WrapperLevel::IsBonusSlot() const { return data_.timeEndBonusSlot >= WrapperTime::CurrentSecond(); }

void WrapperLevel::SetEndTimeBonusSlot(int moreSecond) {
    // Time still running is extended, time run out starts from now. At second 1000, adding 600 to
    // an end of 1300 gives 1900, and to an end of 900 gives 1600.
    data_.timeEndBonusSlot = std::max(data_.timeEndBonusSlot, WrapperTime::CurrentSecond()) + moreSecond;
    SaveAndSend();
}

void WrapperLevel::SetCacheInGame(const std::string& key, int value) {
    data_.cacheInGame[key] = value;
    // Sends nothing itself; the value reaches the server with the next SendToServer, which carries
    // the whole record.
    SaveOnClient();
}

void WrapperLevel::SetDayCreateAccount(int day) {
    data_.dayCreateAccount = day;
    SaveOnClient();
}

void WrapperLevel::SetLastTimeOffline(std::int64_t time) {
    data_.lastTimeOffline = time;
    SaveOnClient();
}

void WrapperLevel::UpdateElo(double newElo) {
    data_.elo = newElo;
    SaveAndSend();
}

void WrapperLevel::UpdateAveragePlayTime(double seconds) {
    data_.averagePlayTime = seconds;
    SaveAndSend();
}

void WrapperLevel::SaveLevel(int level) {
    data_.currentLevel = level;
    currentLevelTest_.clear();
    SaveAndSend();
}

void WrapperLevel::SaveLevelTest(const std::string& levelTest) {
    std::string digits = levelTest;
    // Digits from anywhere in the name are joined, so "map1_v2" gives 12. The cast to unsigned
    // char matters because isdigit is undefined for negative values.
    std::erase_if(digits, [](unsigned char c) { return !std::isdigit(c); });
    const std::optional<int> level = ParseInteger<int>(digits);
    // Thrown before anything is changed, so a bad name leaves the level as it was.
    if (!level) throw std::invalid_argument("no level number in the name " + levelTest);
    data_.currentLevel = *level;
    currentLevelTest_ = levelTest;
    SaveOnClient();
}

void WrapperLevel::SetGold(int value) {
    data_.gold = value;
    SaveOnClient();
}

void WrapperLevel::ClearData() {
    data_ = {};
    SaveOnClient();
    LoadSceneManager::LoadScene(SceneNames::kHome);
}

void WrapperLevel::SyncFromServer(const std::optional<PlayerData>& server) {
    if (!server) return SendToServer();
    data_ = *server;
    // saved_ still holds the local record here, while data_ is already the server's. The loss is
    // therefore judged by the local mark and charged to the server's record.
    if (saved_.isOnGame == 1) LoseLevel(true);
    SaveOnClient();
}

void WrapperLevel::SaveOnClient() {
    saved_ = data_;
    // saved_ is up to date at once; the callback writes whatever it holds when it runs.
    DoAllTheSameThingOneTime::DoAction("PlayerDataClient", {}, Bind([this] { StoreRecord(Key, saved_); }));
}

void WrapperLevel::SendToServer() {
    Log::Info("Sending LevelData to the server...");
    // Sends saved_, not data_, so SaveOnClient must come first or the change is left out. The
    // sequence number is drawn when the message is made.
    const auto send = [this] {
        CSUpdateLevelData message;
        message.sequence = ClientData::NextSequence();
        message.levelData = saved_;
        message.Send();
    };
    DoAllTheSameThingOneTime::DoAction("SendLevelData", {}, Bind(send));
}

void WrapperLevel::SaveAndSend() {
    SaveOnClient();
    SendToServer();
}

}  // namespace lanehop
