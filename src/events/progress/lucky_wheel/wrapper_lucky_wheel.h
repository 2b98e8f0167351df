// The lucky wheel: a permanent, day-based wheel of eight prizes on the home screen. Every tenth won level earns a
// free spin, and each day brings spins paid for by watching an ad (five on the first day, then one). The wheel opens
// past the A/B unlock level, introduces itself once, and keeps its record on the device and the server.
//
// A spin is drawn, granted and saved in the frame it is spent; the wheel on screen then only turns to it, so a kill
// while it turns neither loses the prize nor pays it twice.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "events/event_status.h"
#include "events/progress/lucky_wheel/lucky_wheel_data.h"
#include "net/message.h"
#include "player/home_roles.h"
#include "player/records/wrapper_event.h"
#include "player/rewards/rewards.h"

namespace lanehop {

class WrapperLuckyWheel : public WrapperEvent<WrapperLuckyWheel, LuckyWheelData, CSLuckyWheelUpdate>,
                          public IBubbleRight,
                          public ITutorialHome,
                          public IEventStatus {
public:
    struct RewardInfo {
        std::shared_ptr<IReward> reward;
        int weight = 0;
    };
    enum class SpinKind { Free, Ads };

    static constexpr int MaxAdsInDay = 1;
    static constexpr int FirstDayAds = 5;
    static constexpr int WinStreakClaimFreeSpin = 10;
    /// The weight that steers the first spin to the lives and the second to the lot.
    static constexpr float kSteeredWeight = 9999999;
    static constexpr int kLivesIndex = 0, kSlotIndex = 6;
    /// The earned free spins whose trail the home screen has yet to play.
    static constexpr char kFreeSpinByWinStreakKey[] = "get_free_spin_by_win_streak";

    WrapperLuckyWheel();

    // ---- Queries ----

    /// The A/B unlock level; the wheel is open while the next level to play is above it.
    static int LevelUnlock();
    /// The prizes in wheel order, with their weights in percent.
    const std::vector<RewardInfo>& RewardInfos() const { return rewardInfos_; }
    /// The weights of the spin about to be drawn: the first two spins of a record are steered.
    std::vector<float> WeightsForNextSpin() const;
    int Free() const { return data ? data->free : 0; }
    int Ads() const { return data ? data->ads : 0; }
    int WinsTowardFreeSpin() const { return data ? data->cacheWin : 0; }
    /// What the red dot counts.
    int SpinsLeft() const { return Free() + Ads(); }
    EventStatus Status() const override;

    /// The last counted win, in memory only: the bubble plays it once.
    int CacheWin = 0;
    int TakeCacheWin() { return std::exchange(CacheWin, 0); }

    // ---- Rules ----

    /// Each won level, with 1.
    void ModifyCacheWin(int value);
    /// Take (or give back) spins; a counter never falls below 0, and each call counts as a spin taken.
    void ModifyFreeSpin(int value);
    void ModifyAdsSpin(int value);
    /// Spends one spin of that kind, draws its prize, grants it and saves the record, all in this frame. The index
    /// of the prize, or nothing (and no change) when no spin of that kind is left.
    std::optional<int> SpendSpin(SpinKind kind);

    static int GetFreeSpinByWinStreak();
    static void SetFreeSpinByWinStreak(int count);

    bool ConditionTutorial() override;
    void DoTutorial() override;

protected:
    void OnSyncFromServerComplete() override;
    void OnInitNewDay() override;
    std::optional<LuckyWheelData> OnInitClient() override;
    /// A record stored by an older build never ended; it now ends at the next day's start, as a sync would set it.
    void OnInitializeComplete() override;

private:
    /// Writes the record now, in the same frame as whatever the caller granted.
    void SaveAndSendNow();

    std::vector<RewardInfo> rewardInfos_;
};

/// The server's copy of the record.
struct SCLuckyWheel : WithFields<SCLuckyWheel, SCMessage> {
    void OnData() override;
    LuckyWheelData dataServer;
};
BOOST_DESCRIBE_STRUCT(SCLuckyWheel, (VMessage), (dataServer))

}  // namespace lanehop
