/*
 * Keeps the season's record in `data`, derives the track in DictionaryItems from it, and turns
 * filled vehicles into steps and claims into rewards. OnInitialize has to run first, because it
 * loads the record and builds the track that the step count and the claims depend on. During a
 * level, points gather only in CachePointInGame; a win moves them into the record, and
 * DoCheckIsDouble must have settled the doubling by then. Changes made by play go through
 * SaveAndSend, which refreshes the copy behind Data(), stores it and queues the server message. A
 * season starts at load, at a sync or when the countdown ends, all through DoStartNewSeason.
 */
#include "events/progress/vehicle_adventure/wrapper_vehicle_adventure.h"

#include <algorithm>

#include "core/game/game_manager.h"
#include "core/game/manager_cache_resource.h"
#include "engine/io/record_check.h"
#include "engine/loop/application.h"
#include "player/config/game_context.h"
#include "player/records/client_data.h"
#include "player/records/record_rules.h"
#include "player/records/record_updates.h"
#include "player/records/stored_record.h"
#include "player/rewards/reward_extensions.h"
#include "player/sheets/sheets.h"
#include "sdk/facade/vocabulary.h"
#include "sdk/records/game_logs.h"
#include "toolkit/collect/ui_collect_effect.h"
#include "toolkit/context/messenger.h"
#include "toolkit/time/do_all_the_same_thing_one_time.h"
#include "toolkit/time/wrapper_time.h"

namespace lanehop {
namespace {

// Pairs names and amounts by index and stops at the shorter list: three names with two amounts
// give two rows.
std::vector<RewardInfo> Rows(const std::vector<std::string>& names, const std::vector<int>& amounts) {
    std::vector<RewardInfo> rows;
    for (std::size_t i = 0; i < names.size() && i < amounts.size(); ++i) rows.push_back({names[i], amounts[i], {}});
    return rows;
}

// `early` chooses only the points a step needs; the rewards of both tracks are the same either
// way.
EAdventureItemData ToItemData(const AdventureSheet& row, bool early) {
    return {row.id, early ? row.require1 : row.require2, Rows(row.reward, row.amount1), Rows(row.reward2, row.amount2)};
}

template <class SheetRow>
void AddRows(std::map<int, EAdventureItemData>& items, bool early) {
    for (const auto& [id, row] : SheetRow::GetDictionary()) items[id] = ToItemData(row, early);
}

bool Contains(const std::vector<int>& ids, int id) { return std::ranges::find(ids, id) != ids.end(); }

}  // namespace

VehicleAdventureData WrapperVehicleAdventure::ToEventData(const VehicleAdventureData& record) {
    VehicleAdventureData copy = record;
    // The run's fields are blanked here because the server message carries its own sequence beside
    // the record.
    copy.sequence = 0;
    copy.id = 0;
    copy.day = 0;
    copy.code = CurrentUserCode();
    return copy;
}

int WrapperVehicleAdventure::LevelUnlock() { return GameContext::GetDataAB(KeyDataConfig::levelShowAdventure); }

// Strict: with an unlock level of 10 the adventure opens at level 11, not at 10.
bool WrapperVehicleAdventure::IsOpen() { return LevelUnlock() < GameContext::LevelCurrent(); }

// ---- Loading, the track and the season ----

void WrapperVehicleAdventure::OnInitialize() {
    // An unreadable text is set aside by the store, and the season starts afresh.
    data = LoadRecord<VehicleAdventureData>(kKey).value_or(VehicleAdventureData{});
    saved_ = ToEventData(data);
    // Comes before the clamp of `level` below, as StepCount is the size of the map filled here.
    GetDictionaryItem();
    // A record without a stored end has endTime 0, so a fresh player falls into the other branch
    // and gets a first season.
    if (WrapperTime::CurrentSecond() < data.endTime) {
        data.vehicleType = std::clamp(data.vehicleType, 0, 2);
        data.level = std::clamp(data.level, 0, StepCount());
        if (KeepEndWithinSeason()) saved_ = ToEventData(data);
        UpdateCache();
    } else {
        DoStartNewSeason();
    }
    ArmSeasonTimer();
    Messenger::Subscribe<WrapperTime::ClockSet>(Bind(&WrapperVehicleAdventure::OnClockSet));
}

bool WrapperVehicleAdventure::KeepEndWithinSeason() {
    // The result tells the caller whether the end moved, and so whether there is anything to save.
    if (data.endTime <= GetNextEndTime()) return false;
    data.endTime = GetNextEndTime();
    return true;
}

void WrapperVehicleAdventure::OnClockSet() {
    // Set forward past the end, the countdown starts the next season at its next sweep by itself.
    if (!KeepEndWithinSeason()) return;
    // The running countdown holds the old end, so it has to be moved along with the record.
    WrapperTime::Override(kKey, data.endTime);
    SaveAndSend();
}

void WrapperVehicleAdventure::GetDictionaryItem() {
    DictionaryItems.clear();
    // The parity of the signed value: -1 is odd.
    const bool even = data.season % 2 == 0;
    // The product follows the same parity as the sheet, so the golden track on sale belongs to the
    // steps shown.
    keyUnlockGolden_ = even ? kGoldenEven : kGoldenOdd;
    // Seasons up to 1 take the early requirements; from season 2 on the later ones apply.
    if (even)
        AddRows<Adventure3DaySheet>(DictionaryItems, data.season < 2);
    else
        AddRows<Adventure4DaySheet>(DictionaryItems, data.season < 2);
    ++trackStamp_;
}

// Days count from Sunday as 0. On a Wednesday (3) the next midnight begins Thursday, and 7 - 3 = 4
// more days reach Monday.
std::int64_t WrapperVehicleAdventure::GetNextEndTime() {
    // The coming Monday 00:00 UTC; from a Sunday, the Monday after it. 64 bits, so that no clock runs it over.
    return WrapperTime::SecondNextDay() +
           std::int64_t{WrapperTime::SecondOneDay} * (7 - WrapperTime::CurrentDayOfWeek());
}

// Unclaimed rewards lapse here, since the level returns to 0 and the golden track closes. Double
// time is left alone and runs on across seasons. The season number must rise before
// GetDictionaryItem, which picks the sheet by its parity, and the level must be reset before
// UpdateCache copies it.
void WrapperVehicleAdventure::DoStartNewSeason() {
    data.endTime = GetNextEndTime();
    ++data.season;
    data.prePoint = 0;
    data.level = 0;
    ++data.vehicleType;
    data.claimedFree.clear();
    data.claimedGolden.clear();
    data.activeGolden = 0;
    // Wraps the cycle: 2 becomes 3 and returns to 0, while the initial -1 has just become 0.
    if (data.vehicleType > 2 || data.vehicleType < 0) data.vehicleType = 0;
    UpdateCache();
    GetDictionaryItem();
    ArmSeasonTimer();
    Messenger::Send(EndTimeEvent{});
    SaveAndSend();
}

void WrapperVehicleAdventure::ArmSeasonTimer() {
    WrapperTime::Add(kKey, data.endTime, {}, Bind(&WrapperVehicleAdventure::DoStartNewSeason));
}

// Brings the shown values level with the record at once, so the screens have no climb left to
// play.
void WrapperVehicleAdventure::UpdateCache() {
    AdventureShown& shown = AdventureShown::Instance();
    shown.barLevel = data.level;
    shown.barPoint = data.prePoint;
    shown.popupLevel = data.level;
}

const EAdventureItemData* WrapperVehicleAdventure::ItemData(int reached) const {
    // Step ids start at 1: with 0 steps reached the next is id 1. Past the last id the result is
    // null, which callers use as the end of the track. The sheets' ids must therefore run without
    // gaps.
    const auto found = DictionaryItems.find(reached + 1);
    return found == DictionaryItems.end() ? nullptr : &found->second;
}

// ---- A level ----

void WrapperVehicleAdventure::ResetPointBeforeInGame() {
    // Points of a level that was not won are dropped here, as nothing else has put them into the
    // record.
    CachePointInGame = 0;
    bankedWin_ = false;
}

void WrapperVehicleAdventure::OnVehicleFull(int seats, Vec3 at) {
    // The kind is recognised by seat count alone: in a van season (type 1) only vehicles with 6
    // seats count.
    if (IsOpen() && seats == WeightByTypeVehicle()) FloatTargetPointInGame(1, at);
}

void WrapperVehicleAdventure::FloatTargetPointInGame(int point, Vec3 at) {
    if (IsFullLevel()) return;
    // The floating number shows the raw points, before the difficulty's weight. Without an effect
    // instance the points still count.
    if (auto* effect = UICollectEffect::TryInstance())
        effect->DoFloatAmount(at, std::to_string(point), TargetSprite(), 0, 0.6f);
    const auto difficulty = static_cast<int>(GameContext::WrapperLevel().CurrentDifficulty());
    // One vehicle at difficulty index 2 adds 1 * 5 = 5 points. The index is used unchecked, so a
    // new difficulty needs its own entry in PointByDiff.
    CachePointInGame += point * PointByDiff[difficulty];
    if (auto* cache = GameManager::Get<Manager_CacheResource>()) cache->AdventurePointCache = CachePointInGame;
}

// The end second itself still counts as double. The flag then holds until the next win, even if
// the time runs out meanwhile.
void WrapperVehicleAdventure::DoCheckIsDouble() { IsDouble = data.doubleEndTime >= WrapperTime::CurrentSecond(); }

void WrapperVehicleAdventure::CalculateWhenCollectPoint() {
    const EAdventureItemData* item = CurrentItemData();
    if (!item) return;
    // The bar climbs from where this win found the track: levels won away from home have left it behind.
    AdventureShown::Instance().barLevel = data.level;
    AdventureShown::Instance().barPoint = data.prePoint;
    data.prePoint += CachePointInGame * (IsDouble ? 2 : 1);
    // One win can pass several steps. With 3 points banked, 5 collected and double time on, the
    // total is 13; steps needing 5 and 6 leave 2 points and a level two higher. The loop also ends
    // when the track does, and the remainder stays in prePoint.
    while (item && data.prePoint >= item->require) {
        data.prePoint -= item->require;
        ++data.level;
        EAdventureLog(GameContext::LevelCurrent(), data.level, StepCount()).Send();
        item = CurrentItemData();
    }
    // A win without points leaves the flag false, so the bar has nothing to fly in.
    bankedWin_ = CachePointInGame > 0;
    SaveAndSend();
}

// Reading clears the flag, so a second call for the same win gets false.
bool WrapperVehicleAdventure::TakeBankedWin() { return std::exchange(bankedWin_, false); }

// ---- Double time ----

void WrapperVehicleAdventure::SetEndTimeDouble(int seconds) {
    const std::int64_t now = WrapperTime::CurrentSecond();
    // At time 1000, a grant of 600 seconds ends at 1900 if double time ran until 1300, and at 1600
    // if it had ended at 900.
    data.doubleEndTime = (data.doubleEndTime < now ? now : data.doubleEndTime) + seconds;
    SaveAndSend();
}

// ---- Rewards ----

AdventureState WrapperVehicleAdventure::GetStateFree(int id) const {
    if (data.level < id) return AdventureState::Lock;
    return Contains(data.claimedFree, id) ? AdventureState::Claimed : AdventureState::Active;
}

AdventureState WrapperVehicleAdventure::GetStateGolden(int id) const {
    // The state is worked out from the level on each call, so buying the golden track makes the
    // steps already reached claimable at once.
    if (data.level < id || data.activeGolden == 0) return AdventureState::Lock;
    return Contains(data.claimedGolden, id) ? AdventureState::Claimed : AdventureState::Active;
}

bool WrapperVehicleAdventure::ClaimFree(int id) { return Claim(id, false); }
bool WrapperVehicleAdventure::ClaimGolden(int id) { return Claim(id, true); }

// The id is marked before anything is paid, so a repeated call finds the step Claimed and returns
// false.
bool WrapperVehicleAdventure::Claim(int id, bool golden) {
    const auto found = DictionaryItems.find(id);
    if (found == DictionaryItems.end() || (golden ? GetStateGolden(id) : GetStateFree(id)) != AdventureState::Active)
        return false;
    (golden ? data.claimedGolden : data.claimedFree).push_back(id);
    SaveAndSend();
    // A row that gives no reward object is passed over, and the rest of the step still pays.
    for (const RewardInfo& row : golden ? found->second.rewardGolden : found->second.reward)
        if (auto reward = RewardExtensions::CastToReward(row))
            BaseCollector::Claim(*reward, {golden ? Why_SourceSink::AdventureGolden : Why_SourceSink::Adventure, ""});
    // The mark and what it paid are committed in this frame together, so that a kill pays exactly once.
    Application::FlushSaves();
    return true;
}

void WrapperVehicleAdventure::ActiveGolden() {
    data.activeGolden = 1;
    SaveAndSend();
}

int WrapperVehicleAdventure::GetNumRewardCanClaim() const {
    for (const auto& [id, item] : DictionaryItems)
        if (GetStateFree(id) == AdventureState::Active || GetStateGolden(id) == AdventureState::Active) return 1;
    return 0;
}

std::string WrapperVehicleAdventure::GetCollectTitle() const {
    if (VehicleType() == 0) return "Cars";
    return VehicleType() == 1 ? "Vans" : "Buses";
}

Sprite WrapperVehicleAdventure::TargetSprite(int vehicleType) {
    if (vehicleType == 0) return Sprite("adventure/target_car");
    return Sprite(vehicleType == 1 ? "adventure/target_van" : "adventure/target_bus");
}

Sprite WrapperVehicleAdventure::GetNameTitleSprite() const {
    if (VehicleType() == 0) return Sprite("adventure/title_car");
    return Sprite(VehicleType() == 1 ? "adventure/title_van" : "adventure/title_bus");
}

// ---- Saving and the server ----

void WrapperVehicleAdventure::SaveOnClient() {
    // Written at once: a claim and a purchase's grant must be in the frame that pays them.
    saved_ = ToEventData(data);
    StoreRecord(kKey, saved_);
    DoAllTheSameThingOneTime::DoAction(std::string(kKey) + "Client", {},
                                       Bind([this] { Messenger::Send<WrapperVehicleAdventure>(this); }));
}

void WrapperVehicleAdventure::SendToServer() {
    Log::Info("Sending VehicleAdventureData to the server...");
    // The record and its sequence number are read when the action runs, not when it is queued, so
    // the message carries the state of that moment.
    DoAllTheSameThingOneTime::DoAction(std::string(kKey) + "Server", {}, Bind([this] {
                                           CSUpdateAdventureData message;
                                           message.adventureData = ToJsonValue(ToEventData(data));
                                           message.sequence = ClientData::NextSequence();
                                           message.Send();
                                       }));
}

void WrapperVehicleAdventure::SaveAndSend() {
    SaveOnClient();
    SendToServer();
}

void WrapperVehicleAdventure::SyncFromServer(const Json& record) {
    if (record.IsNull()) return SendToServer();
    VehicleAdventureData server;
    try {
        // Parsed into a separate object, so a record that fails the check leaves ours untouched,
        // and ours is then sent instead.
        server = FromCheckedJson<VehicleAdventureData>(record, GameRecordRules());
    } catch (const JsonError& failure) {
        Log::Error("Dropped the server's adventure: {}", failure.what());
        return SendToServer();
    }
    const int seasonBefore = data.season;
    data = server;
    if (WrapperTime::CurrentSecond() < data.endTime) {
        data.vehicleType = std::clamp(data.vehicleType, 0, 2);
        // A sync that changes the season brings another sheet and another product. The season that the how-to raised
        // waits for the next start, as the track that this run has shown stays.
        if (data.season != seasonBefore) GetDictionaryItem();
        data.level = std::clamp(data.level, 0, StepCount());
        // The result can be ignored here, since the countdown and the store are both updated below
        // in any case.
        KeepEndWithinSeason();
        UpdateCache();
    } else {
        DoStartNewSeason();
    }
    WrapperTime::Override(kKey, data.endTime);
    // Only stored, not sent: the server already has this copy, and a new season has sent its own.
    SaveOnClient();
}

// ---- Home ----

bool WrapperVehicleAdventure::ConditionTutorial() { return IsOpen() && data.season < 1; }

EventStatus WrapperVehicleAdventure::Status() const {
    static constexpr const char* kKinds[] = {"Cars", "Vans", "Buses"};
    // The clamp keeps the index in range while the type is still -1, which reads as "Cars".
    EventStatus status{.state = kKinds[std::clamp(VehicleType(), 0, 2)]};
    status.points = data.prePoint;
    status.round = data.level;
    status.endTime = data.endTime;
    return status;
}

}  // namespace lanehop
