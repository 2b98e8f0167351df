#include "events/progress/pinata_party/wrapper_pinata_party.h"

#include <algorithm>

#include "common_ui/feature_hooks.h"
#include "common_ui/flow/queue_action_show.h"
#include "engine/loop/application.h"
#include "events/event_levels.h"
#include "events/progress/pinata_party/popup_pinata_party.h"
#include "player/config/game_context.h"
#include "player/config/remote_config.h"
#include "player/rewards/reward_extensions.h"
#include "player/sheets/sheets.h"
#include "sdk/facade/vocabulary.h"

namespace lanehop {
namespace {

bool IsDoubleTime() {
    const auto& isDouble = FeatureHooks::Instance().isDoubleTime;
    return isDouble && isDouble();
}

}  // namespace

int WrapperPinataParty::CandiesFor(int difficulty, int comboMax) {
    const int base = PointByDiff[std::clamp(difficulty, 0, static_cast<int>(PointByDiff.size()) - 1)];
    const float mult = MultiByCombo[std::clamp(comboMax + 1, 0, static_cast<int>(MultiByCombo.size()) - 1)];
    // The product in single precision, then rounded as a double: 1 x 1.5 and 1 x 2.5 both give 2, 5 x 1.3 gives 6.
    return RoundToInt(static_cast<double>(mult * static_cast<float>(base)));
}

// ---- Queries ----

bool WrapperPinataParty::IsShow() const { return levelShow_ < GameContext::LevelCurrent(); }

bool WrapperPinataParty::IsUnlock() const { return levelUnlock_ < GameContext::LevelCurrent(); }

bool WrapperPinataParty::NotifyRewardBubble() const {
    return data && data->indexClaimed < EBubblePinataPartyShown::PreviousLevel;
}

EventStatus WrapperPinataParty::Status() const {
    static constexpr const char* kNames[] = {"Locked", "New", "Running", "Finished"};
    const int state = data ? std::clamp(data->state, -1, 2) : 0;
    EventStatus status{.state = kNames[state + 1]};
    status.points = data ? data->point : 0;
    status.round = data ? data->level : 0;
    status.place = data ? data->indexClaimed : 0;
    status.endTime = data ? data->endTime : 0;
    return status;
}

// ---- Life cycle ----

void WrapperPinataParty::OnInitializeComplete() {
    std::tie(levelShow_, levelUnlock_) = ReadEventLevels(RemoteConfigManager::Config().levelPinata, {30, 35});
    ListPoints.clear();
    ListRewards.clear();
    // The sheet holds the pinatas in id order, from 1; the popup is laid out for five at most.
    for (const auto& [id, row] : PinataPartySheet::GetDictionary()) {
        if (ListPoints.size() >= PopupPinataParty::kMostPinatas) break;
        ListPoints.push_back(std::max(row.point, 1));
        ListRewards.push_back(RewardExtensions::CastToRewards(row.reward, row.amount));
    }
    if (!IsShow()) GameDataCenter::Remove<WrapperPinataParty>();
}

void WrapperPinataParty::OnSyncFromServerComplete() {
    ResetCache();
    // What a stored record or an older sheet may hold beyond this one's pinatas.
    data->level = std::clamp(data->level, 0, Count());
    data->indexClaimed = std::clamp(data->indexClaimed, 0, data->level);
    if (!IsUnlock())
        data->state = static_cast<int>(State::Locked);
    else if (data->state == static_cast<int>(State::Locked))
        data->state = static_cast<int>(State::Running);
    if (IsHavingReward() || !IsFinish()) {
        if (IsUnlock()) data->state = static_cast<int>(State::Running);
        SaveAndSend();
        ScheduleEnd();
        return;
    }
    GameDataCenter::Remove<WrapperPinataParty>();
    Messenger::Send(typeid(IBubbleFinish), this);
}

void WrapperPinataParty::ScheduleEnd() {
    WrapperTime::Add(Key(), data->endTime, {}, Bind(&WrapperPinataParty::OnEndTime));
}

void WrapperPinataParty::OnEndTime() {
    if (!data) return;
    data->state = static_cast<int>(State::Finished);
    SaveAndSend();
}

// ---- Rules ----

void WrapperPinataParty::AddPoint(int difficulty, int comboMax) {
    if (!data || !IsUnlock() || IsFinish() || IsMax()) return;
    const int candies = CandiesFor(difficulty, comboMax);
    data->point = AddClamped(data->point, candies * (IsDoubleTime() ? 2 : 1));
    EBubblePinataPartyShown::CacheBonus = candies;
    while (!IsMax() && data->point >= ListPoints[data->level]) {
        data->point -= ListPoints[data->level];
        ++data->level;
    }
    if (IsMax()) data->point = 0;
    SaveAndSend();
}

void WrapperPinataParty::ResetCache() {
    const int point = data ? data->point : 0, level = data ? data->level : 0;
    PopupPinataParty::PreviousPoint = point;
    PopupPinataParty::PreviousLevel = level;
    EBubblePinataPartyShown::PreviousPoint = point;
    EBubblePinataPartyShown::PreviousLevel = level;
    EBubblePinataPartyShown::CacheBonus = 0;
}

RewardList WrapperPinataParty::ClaimReward() {
    if (!data || !IsUnlock() || !IsHavingReward()) return {};
    const RewardList rewards = ListRewards[data->indexClaimed];
    ++data->indexClaimed;
    SaveOnClient();
    BaseCollector::Claim(rewards, {Why_SourceSink::Pinata, Where_SourceSink::Home});
    if (!IsHavingReward() && data->indexClaimed >= Count()) {
        data->state = static_cast<int>(State::Finished);
        SaveOnClient();
        // The schedule's next sweeps end the event, which sends the finished record. Once its countdown is over (the
        // end has passed, or a clock set back puts the end ahead again), the last claim is sent now, or the server
        // would never hear of it and would pay that chest again after a reinstall.
        if (WrapperTime::IsRunning(Key()))
            WrapperTime::Override(Key(), WrapperTime::CurrentSecond());
        else
            SendToServer();
    } else {
        SendToServer();
    }
    // The chest and what it holds are written in this frame: a kill from here on pays it exactly once.
    Application::FlushSaves();
    return rewards;
}

bool WrapperPinataParty::ConditionTutorial() {
    return data && data->state == static_cast<int>(State::Locked) && GameContext::LevelCurrent() == levelUnlock_ + 1;
}

void WrapperPinataParty::DoTutorial() {
    data->state = static_cast<int>(State::Running);
    SaveOnClient();
    PopupPinataParty::Get().SetOnBack(&QueueActionShow::HandOver).ShowPopup();
}

// ---- The server's message ----

void SCPinataParty::OnData() {
    // Holds the wrapper through the sync even if it takes itself out of the registry on the way.
    GameDataCenter::GetOrCreate<WrapperPinataParty>().SyncFromServer(dataServer);
}

void SCPinataParty::Check(const Json& payload, const RecordRules& rules) const {
    WithFields::Check(payload, rules);
    if (dataServer.indexClaimed > dataServer.level) throw JsonError("dataServer: more chests claimed than broken");
    if (dataServer.level > static_cast<int>(PinataPartySheet::GetDictionary().size()))
        throw JsonError("dataServer: more pinatas broken than there are");
}

}  // namespace lanehop
