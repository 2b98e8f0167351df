#include "events/progress/lucky_wheel/wrapper_lucky_wheel.h"

#include <algorithm>

#include "common_ui/flow/queue_action_show.h"
#include "engine/io/prefs.h"
#include "events/progress/lucky_wheel/popup_lucky_wheel.h"
#include "player/config/game_context.h"
#include "player/progress/wrapper_level.h"
#include "sdk/facade/vocabulary.h"
#include "toolkit/context/messenger.h"
#include "toolkit/extensions/math/random_extensions.h"

namespace lanehop {

WrapperLuckyWheel::WrapperLuckyWheel() {
    using Booster = BoosterReward::Enum;
    // In wheel order; the weights add up to 100.
    rewardInfos_ = {
        {std::make_shared<UnlimitedLiveReward>(900), 5},
        {std::make_shared<GoldReward>(80), 58},
        {std::make_shared<BoosterReward>(1, Booster::SortBooster), 10},
        {std::make_shared<BoosterReward>(1, Booster::VIPBooster), 10},
        {std::make_shared<GoldReward>(400), 1},
        {std::make_shared<BoosterReward>(1, Booster::ShuffleBooster), 10},
        {std::make_shared<SlotReward>(600), 5},
        {std::make_shared<BoosterReward>(2, Booster::SortBooster), 1},
    };
}

int WrapperLuckyWheel::LevelUnlock() { return GameContext::levelShowLuckyWheel(); }

std::vector<float> WrapperLuckyWheel::WeightsForNextSpin() const {
    std::vector<float> weights;
    for (const RewardInfo& info : rewardInfos_) weights.push_back(static_cast<float>(info.weight));
    const int spins = data ? data->countTime : 0;
    if (spins == 0) weights[kLivesIndex] = kSteeredWeight;
    if (spins == 1) weights[kSlotIndex] = kSteeredWeight;
    return weights;
}

EventStatus WrapperLuckyWheel::Status() const {
    EventStatus status{.state = Free() > 0 ? "Free" : Ads() > 0 ? "Ads" : "NoSpin"};
    status.points = WinsTowardFreeSpin();
    status.round = data ? data->countTime : 0;
    // The day's spins end at the next midnight, whenever the record last heard so.
    status.endTime = data ? WrapperTime::SecondNextDay() : 0;
    return status;
}

// ---- Rules ----

void WrapperLuckyWheel::ModifyCacheWin(int value) {
    if (!data) return;
    CacheWin = value;
    data->cacheWin += value;
    if (data->cacheWin >= WinStreakClaimFreeSpin) {
        data->cacheWin = 0;
        data->free += 1;
        SetFreeSpinByWinStreak(GetFreeSpinByWinStreak() + 1);
    }
    SaveAndSend();
}

void WrapperLuckyWheel::ModifyFreeSpin(int value) {
    if (!data) return;
    data->free = std::max(0, data->free + value);
    data->countTime += 1;
    SaveAndSend();
}

void WrapperLuckyWheel::ModifyAdsSpin(int value) {
    if (!data) return;
    data->ads = std::max(0, data->ads + value);
    data->countTime += 1;
    SaveAndSend();
}

std::optional<int> WrapperLuckyWheel::SpendSpin(SpinKind kind) {
    if (!data || (kind == SpinKind::Free ? data->free : data->ads) <= 0) return std::nullopt;
    // Drawn before the spin counts, so the first two are steered.
    const int index = RandomExtensions::GetRandomByWeight(WeightsForNextSpin());
    int& spins = kind == SpinKind::Free ? data->free : data->ads;
    spins = std::max(0, spins - 1);
    data->countTime += 1;
    BaseCollector::Claim(*rewardInfos_[index].reward, {Why_SourceSink::LuckyWheel, ""});
    SaveAndSendNow();
    return index;
}

int WrapperLuckyWheel::GetFreeSpinByWinStreak() { return Prefs::GetInt(kFreeSpinByWinStreakKey); }

void WrapperLuckyWheel::SetFreeSpinByWinStreak(int count) { Prefs::SetInt(kFreeSpinByWinStreakKey, count); }

bool WrapperLuckyWheel::ConditionTutorial() {
    return data && LevelUnlock() + 1 == GameContext::LevelCurrent() && !data->isTutorial;
}

void WrapperLuckyWheel::DoTutorial() {
    if (!data) return QueueActionShow::HandOver();
    data->isTutorial = true;
    // It reaches the server with the next send.
    SaveOnClient();
    PopupLuckyWheel::Get().SetOnBack(&QueueActionShow::HandOver).ShowPopup();
}

// ---- Steps ----

void WrapperLuckyWheel::OnSyncFromServerComplete() {
    if (!data) return;
    data->endTime = WrapperTime::SecondNextDay();
    if (LevelUnlock() < GameContext::LevelCurrent()) return;
    GameDataCenter::Remove<WrapperLuckyWheel>();
    // The bubble on show hears it is gone.
    Messenger::Send<WrapperLuckyWheel>();
}

void WrapperLuckyWheel::OnInitNewDay() {
    // Spins left over from another day do not carry over.
    data->ads = MaxAdsInDay;
    data->endTime = WrapperTime::SecondNextDay();
    SaveAndSend();
}

std::optional<LuckyWheelData> WrapperLuckyWheel::OnInitClient() {
    // Still made and saved below the unlock level; a later start that loads it keeps the wheel until a sync.
    if (LevelUnlock() >= GameContext::LevelCurrent()) GameDataCenter::Remove<WrapperLuckyWheel>();
    WrapperTime::Add(Key(), WrapperTime::SecondNextDay(), {}, {});
    LuckyWheelData fresh;
    fresh.id = 0;
    fresh.day = static_cast<int>(WrapperTime::CurrentDay());
    // Each sync gives it the next day's start; until then it ends there too, a time the server keeps as it stands.
    fresh.endTime = WrapperTime::SecondNextDay();
    fresh.ads = FirstDayAds;
    return fresh;
}

void WrapperLuckyWheel::OnInitializeComplete() {
    if (data && data->endTime > WrapperTime::SecondNextDay()) data->endTime = WrapperTime::SecondNextDay();
}

// The spent spin and the prize it granted land in the store together: the player's record, where gold, boosters and
// lots are kept, is written out with the wheel's.
void WrapperLuckyWheel::SaveAndSendNow() {
    SaveAndSend();
    DoAllTheSameThingOneTime::FlushOwnedBy(*this);
    if (auto* player = GameDataCenter::Get<WrapperLevel>()) DoAllTheSameThingOneTime::FlushOwnedBy(*player);
}

void SCLuckyWheel::OnData() { GameDataCenter::GetOrCreate<WrapperLuckyWheel>().SyncFromServer(dataServer); }

}  // namespace lanehop
