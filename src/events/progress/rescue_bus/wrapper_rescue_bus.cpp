/*
 * Keeps the player's climb: wins raise a point total, a loss drops it back to the last floor
 * reached, and a reached floor pays its chest once. OnInitializeComplete has to fill the floor
 * lists and maxPoint_ first, because the sync clamps the point to them and the rules measure
 * against them. When time runs out, an unclaimed chest holds the event in a finishing state, where
 * points stand still but claims still go through.
 */
#include "events/progress/rescue_bus/wrapper_rescue_bus.h"

#include <algorithm>

#include "common_ui/feature_hooks.h"
#include "common_ui/flow/queue_action_show.h"
#include "engine/loop/application.h"
#include "events/event_levels.h"
#include "events/progress/rescue_bus/popup_rescue_bus.h"
#include "player/config/game_context.h"
#include "player/config/remote_config.h"
#include "player/progress/wrapper_level.h"
#include "player/rewards/reward_extensions.h"
#include "player/sheets/sheets.h"
#include "sdk/facade/vocabulary.h"

namespace lanehop {
namespace {

// An unset hook counts as no double time.
bool IsDoubleTime() {
    const auto& isDouble = FeatureHooks::Instance().isDoubleTime;
    return isDouble && isDouble();
}

void RememberShown(int point) {
    PopupRescueBus::PreviousPoint = point;
    EBubbleRescueBus::PreviousPoint = point;
}

}  // namespace

// ---- Queries ----

bool WrapperRescueBus::IsShow() const { return levelShow_ < GameContext::LevelCurrent(); }

// The comparison is strict: with an unlock level of 25, the event opens when the current level is
// 26.
bool WrapperRescueBus::IsUnlock() const { return levelUnlock_ < GameContext::LevelCurrent(); }

// Gives the index of the highest floor reached, or -1 below the first. The loop stops at the first
// floor above the point, so ListPoints must ascend: with floors at 3, 7 and 12, point 8 gives 1.
int WrapperRescueBus::GetMilestoneByPoint(int point) const {
    int reached = -1;
    for (int i = 0; i < Count() && ListPoints[i] <= point; ++i) reached = i;
    return reached;
}

bool WrapperRescueBus::IsClaimed(int index) const {
    return data && data->claimed && std::ranges::count(*data->claimed, index) > 0;
}

// Scans from the bottom because floors may be claimed in any order, so a claimed floor says
// nothing about those below it.
bool WrapperRescueBus::GetNumRewardCanClaim() const {
    if (!data) return false;
    for (int i = 0; i < Count(); ++i)
        if (ListPoints[i] <= data->point && !IsClaimed(i)) return true;
    return false;
}

bool WrapperRescueBus::IsEndEarly() const { return data && data->point >= maxPoint_ && !GetNumRewardCanClaim(); }

EventStatus WrapperRescueBus::Status() const {
    EventStatus status{.state = !IsUnlock() ? "Locked" : isFinishing_ ? "Finishing" : "Running"};
    status.points = data ? data->point : 0;
    status.round = data && data->claimed ? static_cast<int>(data->claimed->size()) : 0;
    // Counted from 1, so 0 means no floor reached yet.
    status.place = data ? GetMilestoneByPoint(data->point) + 1 : 0;
    status.endTime = data ? data->endTime : 0;
    return status;
}

// ---- Life cycle ----

void WrapperRescueBus::OnInitializeComplete() {
    std::tie(levelShow_, levelUnlock_) = ReadEventLevels(RemoteConfigManager::Config().levelRescueBus, {20, 25});
    ListPoints.clear();
    ListRewards.clear();
    // Floors in id order, each above the one before.
    for (const auto& [id, row] : RescueBusSheet::GetDictionary()) {
        if (ListPoints.size() >= kMostFloors) break;
        // Dropping a row that doesn't rise keeps the list strictly ascending, as
        // GetMilestoneByPoint needs. Floor indices are therefore positions in this list, not sheet
        // ids.
        if (!ListPoints.empty() && row.point <= ListPoints.back()) continue;
        // At least 1, so that no floor counts as reached at point 0.
        ListPoints.push_back(std::max(row.point, 1));
        ListRewards.push_back(RewardExtensions::CastToRewards(row.reward, row.amount));
    }
    maxPoint_ = ListPoints.empty() ? 0 : ListPoints.back();
    if (!IsShow()) GameDataCenter::Remove<WrapperRescueBus>();
}

void WrapperRescueBus::OnSyncFromServerComplete() {
    // Taken before the quit penalty below, so the screens still start from the point held before
    // the loss and can play the fall.
    RememberShown(data->point);
    if (!data->claimed) data->claimed.emplace();
    // The sheet's top floor may lie below the point in the server's copy.
    data->point = std::clamp(data->point, 0, maxPoint_);
    if (isFinishing_) Messenger::Send(typeid(IBubbleFinish), this);
    isFinishing_ = false;
    data->finish = 0;
    WrapperTime::Add(Key(), data->endTime, {}, Bind(&WrapperRescueBus::OnEndTime));
    SaveAndSend();
    // A level left by closing the app costs its floor once.
    if (GameContext::WrapperLevel().TakeQuitPenalty(typeid(WrapperRescueBus))) SubtractPointByLose();
}

// With a chest still unclaimed the wrapper stays registered, so the player can collect it;
// otherwise the event leaves at once.
void WrapperRescueBus::OnEndTime() {
    if (!data) return;
    isFinishing_ = true;
    data->finish = 1;
    if (GetNumRewardCanClaim()) return;
    GameDataCenter::Remove<WrapperRescueBus>();
    SaveAndSend();
    Messenger::Send(typeid(IBubbleFinish), this);
}

// ---- Rules ----

void WrapperRescueBus::AddPointByWin() {
    if (!data || !IsUnlock() || data->point >= maxPoint_ || isFinishing_) return;
    // Double time can overshoot the top: at 11 of 12, a win makes 13 and is cut to 12.
    data->point = std::min(data->point + (IsDoubleTime() ? 2 : 1), maxPoint_);
    SaveAndSend();
}

// Loses the progress made since the last floor, never a floor itself: with floors at 3 and 7,
// point 6 falls to 3, point 2 to 0, and 7 stays. At the top a loss costs nothing.
void WrapperRescueBus::SubtractPointByLose() {
    if (!data || !IsUnlock() || data->point >= maxPoint_ || isFinishing_) return;
    const int floor = GetMilestoneByPoint(data->point);
    data->point = floor < 0 ? 0 : ListPoints[floor];
    SaveAndSend();
}

void WrapperRescueBus::BeforeInGame() {
    if (data) RememberShown(data->point);
}

RewardList WrapperRescueBus::DoClaim(int index) {
    // Only a reached floor, and only once: a second tap, or one from a stale screen, pays nothing.
    if (!data || index < 0 || index >= Count() || ListPoints[index] > data->point || IsClaimed(index)) return {};
    if (!data->claimed) data->claimed.emplace();
    data->claimed->push_back(index);
    // Tested after the index is added, so the claim that empties the tower is the one that marks
    // the event finished.
    if (IsEndEarly()) data->finish = 1;
    SaveAndSend();
    const RewardList rewards = ListRewards[index];
    BaseCollector::Claim(rewards, {Why_SourceSink::RescueBus, ""});
    // The floor and what it holds are written in this frame: a kill from here on pays it exactly once.
    Application::FlushSaves();
    return rewards;
}

void WrapperRescueBus::SetTutValue(int value) {
    if (!data) return;
    data->tutorial = value;
    SaveOnClient();
}

// True on a single level, the first unlocked one; a player who is already past it gets no
// tutorial.
bool WrapperRescueBus::ConditionTutorial() {
    return data && data->tutorial == 0 && GameContext::LevelCurrent() == levelUnlock_ + 1;
}

// The tower opens from the tutorial's show callback, and the queue's hand-over hangs on leaving
// the tower, not the tutorial.
void WrapperRescueBus::DoTutorial() {
    PopupRescueBusTutorial::Get()
        .OnShow([] { PopupRescueBus::Get().SetOnBack(&QueueActionShow::HandOver).ShowPopup(); })
        .ShowPopup();
}

// ---- The server's message ----

void SCRescueBus::OnData() {
    // Holds the wrapper through the sync even if it takes itself out of the registry on the way.
    GameDataCenter::GetOrCreate<WrapperRescueBus>().SyncFromServer(dataServer);
}

// Counts floors from the sheet under the same cap as OnInitializeComplete, so it needs no wrapper.
// With 8 rows within the cap, index 7 passes this test and 8 throws.
void SCRescueBus::Check(const Json& payload, const RecordRules& rules) const {
    WithFields::Check(payload, rules);
    const int floors =
        static_cast<int>(std::min(RescueBusSheet::GetDictionary().size(), WrapperRescueBus::kMostFloors));
    if (dataServer.claimed)
        for (int index : *dataServer.claimed)
            if (index >= floors) throw JsonError("dataServer: a claim of no floor");
}

}  // namespace lanehop
