#include "events/progress/trip_wallet/wrapper_trip_wallet.h"

#include <algorithm>
#include <charconv>

#include "common_ui/feature_hooks.h"
#include "common_ui/flow/queue_action_show.h"
#include "common_ui/store/iap_manager.h"
#include "events/progress/trip_wallet/popup_trip_wallet.h"
#include "player/config/game_context.h"
#include "sdk/facade/vocabulary.h"

namespace lanehop {
namespace {

/// A record made here runs as long as any game will.
constexpr std::int64_t kClientRunSeconds = 8889984984;

bool IsDoubleTime() {
    const auto& isDouble = FeatureHooks::Instance().isDoubleTime;
    return isDouble && isDouble();
}

}  // namespace

WrapperTripWallet::WrapperTripWallet() {
    rewardTarget3_ = {std::make_shared<GoldReward>(MaxScore),
                      std::make_shared<BoosterReward>(1, BoosterReward::Enum::SortBooster),
                      std::make_shared<SlotReward>(600)};
}

// ---- Queries ----

bool WrapperTripWallet::WindowRunning() const {
    return data && data->timeResetWhenFull > 0 && WrapperTime::CurrentSecond() < data->timeResetWhenFull;
}

RewardList WrapperTripWallet::RewardsFor(int score) const {
    if (score >= MaxScore) return rewardTarget3_;
    return {std::make_shared<GoldReward>(std::max(0, score))};
}

EventStatus WrapperTripWallet::Status() const {
    EventStatus status{.state = IsFull() ? "Full" : Score() >= ScoreRequire ? "Buyable" : "Filling"};
    status.points = Score();
    status.endTime = data ? data->timeResetWhenFull : 0;
    return status;
}

int WrapperTripWallet::GoldFor(int level, bool doubled) {
    const int multiplier = level % 10 == 0 ? MultiLevelSuperHard : level % 5 == 0 ? MultiLevelHard : MultiLevelEasy;
    return GoldPiggyBank * multiplier * (doubled ? MultiAdventure : 1);
}

// ---- Rules ----

void WrapperTripWallet::ModifyScoreWin(int level) {
    if (!data) return;
    const int add = GoldFor(level, IsDoubleTime());
    data->score = std::min(data->score + add, MaxScore);
    CacheScoreAdd = add;
    // A window still running is left alone; one that has passed unseen (the app was closed) starts again.
    if (data->score >= MaxScore && !WindowRunning()) return SetTimeResetPackWhenFull();
    SaveAndSend();
}

void WrapperTripWallet::SetTimeResetPackWhenFull() {
    if (!data) return;
    data->timeResetWhenFull = WrapperTime::CurrentSecond() + kWindowSeconds;
    ArmWindow();
    SaveAndSend();
}

void WrapperTripWallet::ResetData() {
    if (!data) return;
    WrapperTime::Remove(ResetKey());
    data->score = 0;
    data->timeResetWhenFull = 0;
    SaveOnClient();
}

void WrapperTripWallet::UpdateFirstTime() {
    if (!data || data->firstTime == 1) return;
    data->firstTime = 1;
    SaveAndSend();
}

RewardList WrapperTripWallet::PaidFor(const PurchaseRequest& paid) {
    const WrapperTripWallet* wallet = GameDataCenter::Get<WrapperTripWallet>();
    int shown = wallet ? wallet->Score() : 0;
    const std::string& offer = paid.offer;
    if (int score = 0; std::from_chars(offer.data(), offer.data() + offer.size(), score).ec == std::errc())
        shown = std::clamp(score, 0, MaxScore);
    return WrapperTripWallet().RewardsFor(shown);
}

void WrapperTripWallet::Grant(const PurchaseRequest& paid) {
    WrapperTripWallet* wallet = GameDataCenter::Get<WrapperTripWallet>();
    // Paid for before a kill, and granted at the next start before the server has sent the wallet.
    if (!wallet) wallet = &GameDataCenter::GetOrCreate<WrapperTripWallet>();
    BaseCollector::Claim(PaidFor(paid), {Why_SourceSink::PiggyBank, Where_SourceSink::ShopIAP});
    wallet->UpdateFirstTime();
    wallet->ResetData();
    wallet->SaveAndSendNow();
}

bool WrapperTripWallet::ConditionLoginPopup() { return GameContext::LevelCurrent() >= LevelUnlock; }

bool WrapperTripWallet::ConditionBackHomePopup() {
    return Score() >= MaxScore && GameContext::LevelCurrent() >= LevelUnlock;
}

void WrapperTripWallet::ActionShowPopup() { PopupTripWallet::Get().SetOnBack(&QueueActionShow::HandOver).ShowPopup(); }

// ---- Steps ----

void WrapperTripWallet::OnSyncFromServerComplete() {
    if (GameContext::LevelCurrent() < LevelUnlock) {
        GameDataCenter::Remove<WrapperTripWallet>();
        return;
    }
    if (!data) return;
    if (WindowRunning()) return ArmWindow();
    // Only a window that has run out empties the wallet; a wallet filling up keeps its gold. A window that ran out
    // while the app was away ends here, and its screens hear of it as of a countdown's end.
    if (data->timeResetWhenFull <= 0) return;
    ResetData();
    Messenger::Send<TimeResetEnd>();
}

std::optional<TripWalletData> WrapperTripWallet::OnInitClient() {
    TripWalletData fresh;
    fresh.id = 0;
    fresh.day = WrapperTime::CurrentDay();
    fresh.endTime = WrapperTime::CurrentSecond() + kClientRunSeconds;
    return fresh;
}

void WrapperTripWallet::ArmWindow() {
    WrapperTime::Add(ResetKey(), data->timeResetWhenFull, {}, Bind(&WrapperTripWallet::OnWindowEnd));
}

void WrapperTripWallet::OnWindowEnd() {
    // A countdown removed in this sweep still ends once: the wallet may have been bought or refilled since.
    if (!data || data->timeResetWhenFull <= 0 || WindowRunning()) return;
    ResetData();
    Messenger::Send<TimeResetEnd>();
}

void WrapperTripWallet::SaveAndSendNow() {
    SaveAndSend();
    DoAllTheSameThingOneTime::FlushOwnedBy(*this);
}

void SCTripWallet::OnData() { GameDataCenter::GetOrCreate<WrapperTripWallet>().SyncFromServer(data); }

}  // namespace lanehop
