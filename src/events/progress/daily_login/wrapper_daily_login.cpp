/*
 * Keeps the player's daily login record: the card, the track's points and claimed chests, and the
 * waits of the ladder and the free gold. A record from the store or the server goes through Settle
 * before use, so its values are within range. Changes go through SaveOnClient, which takes a
 * snapshot, stores it and tells the listeners; SendToServer sends that snapshot, so it has to come
 * after the save. A timer set for the next day restarts a finished track and announces the day's
 * end, and a changed clock corrects both the record and the timer.
 */
#include "events/progress/daily_login/wrapper_daily_login.h"

#include <algorithm>

#include "common_ui/flow/queue_action_show.h"
#include "engine/base/log.h"
#include "engine/io/record_check.h"
#include "events/progress/daily_login/popups_daily_login.h"
#include "player/config/game_context.h"
#include "player/progress/wrapper_level.h"
#include "player/records/record_rules.h"
#include "player/records/record_updates.h"
#include "player/records/stored_record.h"
#include "toolkit/context/messenger.h"
#include "toolkit/time/do_all_the_same_thing_one_time.h"
#include "toolkit/time/wrapper_time.h"

namespace lanehop {
namespace {

const std::string kClientWindow = std::string(WrapperDailyLogin::kKey) + "Client";
const std::string kServerWindow = std::string(WrapperDailyLogin::kKey) + "Server";

/// The record with the event members left as a fresh one has them.
DailyLoginData OwnFields(DailyLoginData record) {
    // Assigning through the base reference replaces only the EData part; the daily login's own
    // fields stay. The record is a copy, so the caller's is untouched.
    static_cast<EData&>(record) = EData{};
    return record;
}

}  // namespace

int WrapperDailyLogin::Today() { return WrapperTime::CurrentDay(); }

void WrapperDailyLogin::OnInitialize() {
    // An unreadable text is set aside by the store, and the player starts afresh.
    const std::optional<DailyLoginData> stored = LoadRecord<DailyLoginData>(Key());
    data_ = stored ? OwnFields(*stored) : DailyLoginData{};
    // The record is brought into range and saved before the timer is armed, because arming sends
    // EndTimeEvent and its listeners may read the record.
    Settle(data_);
    KeepCooldownsWithinLength();
    SaveOnClient();
    ResetDataIfFullOnLastDay();
    ArmDayChange();
    Messenger::Subscribe<WrapperTime::ClockSet>(Bind(&WrapperDailyLogin::OnClockSet));
}

void WrapperDailyLogin::Settle(DailyLoginData& record) {
    // On a 28-point track a stored 31 becomes 28 and a negative value becomes 0.
    record.currentProgress = std::clamp(record.currentProgress, 0, kMaxProgress);
    record.currentAdsGold = std::clamp(record.currentAdsGold, 0, kAdsSteps);
    // An index with no milestone is dropped. Duplicates may stay, as IsClaimed only asks whether
    // an index is present.
    std::erase_if(record.claimedProgressIndexes,
                  [](int index) { return index < 0 || index >= static_cast<int>(milestonesProgress.size()); });
    KeepDaysWithinToday(record);
}

bool WrapperDailyLogin::KeepDaysWithinToday(DailyLoginData& record) {
    // A clock a few days behind the server's gives no second card: only a day no clock slip explains is pulled back.
    constexpr int kDaysAhead = 7;
    // With today as day 100, a stored 107 is left alone, while 108 in either field brings both
    // down to 100 at the most. Days already past are not changed by the min.
    if (record.lastLoginDay <= Today() + kDaysAhead && record.lastClaimedMinigameDay <= Today() + kDaysAhead)
        return false;
    record.lastLoginDay = std::min(record.lastLoginDay, Today());
    record.lastClaimedMinigameDay = std::min(record.lastClaimedMinigameDay, Today());
    return true;
}

// ---- Days ----

void WrapperDailyLogin::ArmDayChange() {
    // Remembered so that OnClockSet can tell whether the running countdown now ends too late.
    dayChangeAt_ = WrapperTime::SecondNextDay();
    WrapperTime::Add(kKey, dayChangeAt_, {}, Bind(&WrapperDailyLogin::OnDayChange));
    Messenger::Send<EndTimeEvent>();
}

bool WrapperDailyLogin::KeepCooldownsWithinLength() {
    // A clock set back would otherwise stretch a wait by as much as it went back.
    const std::int64_t now = WrapperTime::CurrentSecond();
    // No wait may be longer than its full length from now. With a length of 100 seconds, a wait
    // ending at 1100 and a clock set back to 500, the end moves to 600. Ends that are nearer stay
    // as they are.
    const std::int64_t ads = std::min(data_.availableAdsTime, now + kAdsCooldown);
    const std::int64_t gold = std::min(data_.nextFreeGoldTime, now + kFreeGoldCooldown);
    if (ads == data_.availableAdsTime && gold == data_.nextFreeGoldTime) return false;
    data_.availableAdsTime = ads;
    data_.nextFreeGoldTime = gold;
    return true;
}

void WrapperDailyLogin::OnClockSet() {
    // Called on its own line because the || below would skip it whenever the days had been
    // changed.
    const bool cooldowns = KeepCooldownsWithinLength();
    if (KeepDaysWithinToday(data_) || cooldowns) SaveOnClient();
    // Set forward past the midnight, the countdown ends at the next sweep by itself.
    if (dayChangeAt_ <= WrapperTime::SecondNextDay()) return;
    // The clock went back, so the old end lies beyond the next midnight and the timer is moved to
    // the nearer one.
    dayChangeAt_ = WrapperTime::SecondNextDay();
    WrapperTime::Override(kKey, dayChangeAt_);
}

void WrapperDailyLogin::OnDayChange() {
    // A track finished yesterday starts again today, not at the next start only.
    ResetDataIfFullOnLastDay();
    ArmDayChange();
}

void WrapperDailyLogin::ResetDataIfFullOnLastDay() {
    // A full track stays until a new day, which leaves the rest of the day for claiming its last
    // chests. The reset then clears points, claims, waits and the card's cache together.
    if (data_.currentProgress < kMaxProgress || !IsNewDay()) return;
    data_ = DailyLoginData{};
    // DoTutorial takes a day above 0 as a sign that the player has been here before, so the fresh
    // record gets today's day.
    data_.lastLoginDay = Today();
    SaveOnClient();
}

// ---- The card ----

void WrapperDailyLogin::ResetCacheData() { data_.cache = DailyLoginCache{}; }

void WrapperDailyLogin::SetLastLoginDay(int day) {
    data_.lastLoginDay = day;
    SaveAndSend();
}

void WrapperDailyLogin::ResetAdsGold() {
    data_.currentAdsGold = 0;
    SaveAndSend();
}

void WrapperDailyLogin::SetCurrentMiniGameRewardIDs(std::vector<std::string> ids) {
    // The cache stays with this device: SyncFromServer puts the local one back over the server's.
    // Its setters therefore save without sending.
    data_.cache.currentMinigameRewardIDs = std::move(ids);
    SaveOnClient();
}

void WrapperDailyLogin::AddClaimedMiniGameIndexes(int index) {
    // A tile already recorded causes no save and no message.
    if (std::ranges::find(data_.cache.claimedMinigameIndexes, index) != data_.cache.claimedMinigameIndexes.end())
        return;
    data_.cache.claimedMinigameIndexes.push_back(index);
    SaveOnClient();
}

void WrapperDailyLogin::SetLastClaimedMiniGameRewardID(std::string id) {
    data_.cache.lastClaimedMinigameRewardID = std::move(id);
    SaveOnClient();
}

void WrapperDailyLogin::SetLastClaimedMiniGameDay(int day) {
    data_.lastClaimedMinigameDay = day;
    SaveAndSend();
}

void WrapperDailyLogin::AddCurrentProgress(int bonus) {
    // A bonus beyond the end is cut off: on a 28-point track, 27 and 3 more give 28.
    data_.currentProgress = std::clamp(data_.currentProgress + bonus, 0, kMaxProgress);
    SaveAndSend();
}

// ---- The track ----

void WrapperDailyLogin::ClaimReward(int index) {
    // Neither the points nor an earlier claim is checked here, so the caller must make sure the
    // milestone is reached and unclaimed.
    data_.claimedProgressIndexes.push_back(index);
    SaveAndSend();
}

bool WrapperDailyLogin::IsClaimed(int index) const {
    return std::ranges::find(data_.claimedProgressIndexes, index) != data_.claimedProgressIndexes.end();
}

int WrapperDailyLogin::DoCheckRewardProgress() const {
    // Counts the chests that are reached but not claimed. With milestones at 3, 7 and 14, 8 points
    // and the first one claimed, the result is 1.
    int waiting = 0;
    for (int i = 0; i < static_cast<int>(milestonesProgress.size()); ++i)
        if (data_.currentProgress >= milestonesProgress[i] && !IsClaimed(i)) ++waiting;
    return waiting;
}

// ---- The ladder ----

void WrapperDailyLogin::SetCoolDownAdsGold() {
    data_.availableAdsTime = WrapperTime::CurrentSecond() + kAdsCooldown;
    SaveAndSend();
}

void WrapperDailyLogin::OnClaimAdsGold() {
    // The step and its wait are set together rather than through SetCoolDownAdsGold, so a single
    // save and send carries both.
    ++data_.currentAdsGold;
    data_.availableAdsTime = WrapperTime::CurrentSecond() + kAdsCooldown;
    SaveAndSend();
}

// The wait is over in the very second it names, not one later.
bool WrapperDailyLogin::IsAvailableAdsGold() const { return WrapperTime::CurrentSecond() >= data_.availableAdsTime; }

void WrapperDailyLogin::OnClaimFreeGold() {
    data_.nextFreeGoldTime = WrapperTime::CurrentSecond() + kFreeGoldCooldown;
    SaveAndSend();
}

bool WrapperDailyLogin::IsAvailableFreeGold() const { return WrapperTime::CurrentSecond() >= data_.nextFreeGoldTime; }

// ---- Save, send, sync ----

void WrapperDailyLogin::SaveOnClient() {
    // The store, the server message and the points in Status all read this snapshot, so they agree
    // even while data_ is being changed. Listeners are told last, when the record is already
    // stored.
    saved_ = Snapshot(data_);
    StoreRecord(Key(), saved_);
    Messenger::Send(this);
}

void WrapperDailyLogin::SendToServer() {
    Log::Info("Sending DailyLoginData data to server....");
    // The message is built inside the callback, so it takes its sequence number and the snapshot
    // as they are when the callback runs, not when the send was asked for.
    DoAllTheSameThingOneTime::DoAction(kServerWindow, {}, Bind([this] {
                                           CSUpdateDailyRewardData message;
                                           message.sequence = ClientData::NextSequence();
                                           message.dailyRewardData = ToJsonValue(saved_);
                                           message.Send();
                                       }));
}

void WrapperDailyLogin::SaveAndSend() {
    SaveOnClient();
    SendToServer();
}

void WrapperDailyLogin::CommitGrant() {
    // Flushes the actions owned by the player's level wrapper, not by this one, and does nothing
    // if that wrapper is absent.
    if (auto* player = GameDataCenter::Get<WrapperLevel>()) DoAllTheSameThingOneTime::FlushOwnedBy(*player);
}

void WrapperDailyLogin::SyncFromServer(const Json& server) {
    // The server has no record yet, so it gets the local one.
    if (server.IsNull()) return SendToServer();
    // Read into a record of its own: if the check throws, data_ is still whole and is sent in
    // place of the bad one.
    DailyLoginData record;
    try {
        record = FromCheckedJson<DailyLoginData>(server, GameRecordRules());
    } catch (const JsonError& failure) {
        Log::Error("Dropped the server's daily login: {}", failure.what());
        return SendToServer();
    }
    // Saved before data_ is overwritten. Apart from this cache the server's values win, even where
    // the local ones are higher.
    DailyLoginCache local = std::move(data_.cache);
    data_ = OwnFields(std::move(record));
    data_.cache = std::move(local);
    Settle(data_);
    ResetDataIfFullOnLastDay();
    SaveOnClient();
}

// ---- The home flow ----

bool WrapperDailyLogin::ConditionTutorial() {
    // The level must be past levelShowDaily; being equal to it is not enough.
    return GameContext::LevelCurrent() > GameContext::levelShowDaily() && IsNewDay();
}

void WrapperDailyLogin::DoTutorial() {
    if (data_.lastLoginDay > 0) {
        // HandOver is set on the daily popup in both branches, not on the how-to, so the queue
        // moves on only after the daily popup has closed.
        PopupDailyLogin::Get().SetOnBack(&QueueActionShow::HandOver).ShowPopup();
        return;
    }
    PopupDailyLoginTutorial::Get()
        .OnShow([] { PopupDailyLogin::Get().SetOnBack(&QueueActionShow::HandOver).ShowPopup(); })
        .ShowPopup();
}

EventStatus WrapperDailyLogin::Status() const {
    // A won card is tested first, so it takes precedence over a new day; "Card" is what remains
    // when neither holds.
    const char* state = IsCardWon() ? "CardWon" : IsNewDay() ? "NewDay" : "Card";
    return {.state = state, .points = saved_.currentProgress, .endTime = WrapperTime::SecondNextDay()};
}

}  // namespace lanehop
