// Lives: a lost level costs one, time brings them back, and rewards add some or make them unlimited for a while.
// Counters refresh on the messenger's WrapperLive channel.
#pragma once

#include <cstdint>
#include <optional>

#include "player/config/remote_config.h"
#include "player/home_roles.h"
#include "player/records/wrapper_feature.h"

namespace lanehop {

struct LiveData : EDataBase {
    int lives = RemoteConfigManager::Config().maxLives;
    std::int64_t nextTimeBonus = 0;     // when the next life comes back, in server-clock seconds
    std::int64_t endTimeUnlimited = 0;  // server-clock seconds
    int tutorial = 0;                   // 1 once the introduction was shown or skipped
    int adsTime = 0;                    // lives bought with ads on `day`
    int day = 0;
    int code = CurrentUserCode();
};
BOOST_DESCRIBE_STRUCT(LiveData, (EDataBase), (lives, nextTimeBonus, endTimeUnlimited, tutorial, adsTime, day, code))

struct CSUpdateLiveData : CSData<LiveData> {};

struct SCLive : WithFields<SCLive, SCMessage> {
    void OnData() override;

    std::optional<LiveData> data;
};
BOOST_DESCRIBE_STRUCT(SCLive, (VMessage), (data))

class WrapperLive : public WrapperFeature<LiveData, CSUpdateLiveData>, public ITutorialHome {
public:
    /// For a full refill.
    static constexpr int PriceGoldBuyLive = 1900;
    /// Lives that ads can buy in a day.
    static constexpr int LimitAdsLive = 5;

    /// The WrapperTime countdowns to the next life and to the end of unlimited lives.
    static constexpr const char* kRefillTimer = "LiveDataRefill";
    static constexpr const char* kUnlimitedTimer = "LiveDataUnlimited";

    void OnInitialize() override;

    static int MaxLives() { return RemoteConfigManager::Config().maxLives; }
    static int AmountLiveByGold() { return MaxLives(); }
    /// The refill countdown, as taken from the configuration.
    int SecondsToNextLife() const { return secondsToNextLife_; }

    int Lives() const { return data.lives; }
    bool IsFull() const { return data.lives >= MaxLives(); }
    bool IsEmptyLive() const { return data.lives <= 0; }
    bool IsUnlimited() const;

    /// The price of a lost level. The first levels are free, and so is any while lives are unlimited.
    void SubtractLive();
    void AddLive(int bonus);
    /// Also fills the lives.
    void AddUnlimitedLive(int seconds);
    /// Only counts the ad; the life itself comes through AddLive.
    void BuyAds();

    bool ConditionTutorial() override;
    void DoTutorial() override;

private:
    void AfterSyncData() override;
    void OnConfigChanged();
    void LoseLife();
    void GrantDueLives();
    /// Grants what is due and, unless that fills them, waits for the next.
    void Refill();
    void OnRefillTimerEnd();
    void StartUnlimitedTimer();

    int secondsToNextLife_ = SecondsToNextLifeFrom(RemoteConfigManager::Config().countdownLive);

    /// The configured minutes, taken between a minute and a year.
    static int SecondsToNextLifeFrom(int minutes);
};

}  // namespace lanehop
