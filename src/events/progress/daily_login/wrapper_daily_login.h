// The daily login: one scratch card a day, each won card a point on a 28-point track with five milestone chests, and
// once the day's card is won an ad-gold ladder and an hourly free gold claim. This is the feature's state: the record,
// what a day is, the reset of a finished track, the local save and the copy kept by the server. The screens
// (card, ladder, track, popups, bubble) only ask it and call its setters.
//
// A day is the server clock's UTC day number. A stored day later than today counts as today, so a clock that steps
// back across midnight deals no second card, ladder or win.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/io/json.h"
#include "events/event_status.h"
#include "events/progress/daily_login/daily_login_data.h"
#include "player/home_roles.h"
#include "toolkit/context/game_data_center.h"

namespace lanehop {

class WrapperDailyLogin : public Object,
                          public IInitialize,
                          public ITutorialHome,
                          public IBubble,
                          public IBubbleRight,
                          public IBubbleFinish,
                          public IEventStatus {
public:
    /// Sent with no payload at start-up and at every day change; an open daily popup closes on it.
    struct EndTimeEvent {};

    /// [0] the free gold; [1..3] the first three ad steps.
    static constexpr std::array<int, 4> GoldAds = {20, 50, 100, 140};
    /// Seconds of bonus slot paid by the last ad step.
    static constexpr int SlotAds = 600;
    static constexpr std::array<int, 5> milestonesProgress = {3, 7, 14, 21, 28};
    static constexpr int kMaxProgress = 28;
    static constexpr int kAdsSteps = 4;
    static constexpr int kAdsCooldown = 60;         // seconds between ad steps, and after a won card
    static constexpr int kFreeGoldCooldown = 3600;  // seconds

    static constexpr const char* kKey = "DailyLoginData";
    static constexpr const char* kCooldownAds = "cooldown_ads_daily";
    static constexpr const char* kCooldownFree = "cooldown_ads_free";
    static std::string Key() { return kKey; }

    /// The record as last saved. Screens read this, never the working record.
    const DailyLoginData& Data() const { return saved_; }

    void OnInitialize() override;

    // ---- Days ----

    static int Today();
    /// The panel has not been opened today.
    bool IsNewDay() const { return data_.lastLoginDay < Today(); }
    /// Today's card is won.
    bool IsCardWon() const { return data_.lastClaimedMinigameDay >= Today(); }

    // ---- The card ----

    void ResetCacheData();
    void SetLastLoginDay(int day);
    void ResetAdsGold();
    void SetCurrentMiniGameRewardIDs(std::vector<std::string> ids);
    /// A tile already scratched changes nothing and saves nothing.
    void AddClaimedMiniGameIndexes(int index);
    void SetLastClaimedMiniGameRewardID(std::string id);
    void SetLastClaimedMiniGameDay(int day);
    /// Kept within 0..28.
    void AddCurrentProgress(int bonus);

    // ---- The track ----

    /// Records the milestone's claim; the caller has checked it is reached and unclaimed.
    void ClaimReward(int index);
    bool IsClaimed(int index) const;
    /// Milestones reached and not claimed.
    int DoCheckRewardProgress() const;

    // ---- The ladder ----

    void SetCoolDownAdsGold();
    void OnClaimAdsGold();
    bool IsAvailableAdsGold() const;
    void OnClaimFreeGold();
    bool IsAvailableFreeGold() const;

    // ---- Save, send, sync ----

    /// Stores at once, so that a grant and the record's change land in the same frame; tells the screens.
    void SaveOnClient();
    /// Debounced; carries the record as saved at the end of the window and the next shared client sequence.
    void SendToServer();
    void SaveAndSend();
    /// Writes now what a grant changed in the player's record, which otherwise waits for its window: a claim's
    /// record change and its grant land in the same frame, so a kill pays exactly once.
    static void CommitGrant();
    /// The server's copy, checked where it enters: null or unreadable sends ours instead. The card of this device
    /// stays whatever the server holds.
    void SyncFromServer(const Json& server);

    // ---- The home flow ----

    /// Past the level threshold and not opened today.
    bool ConditionTutorial() override;
    void DoTutorial() override;

    EventStatus Status() const override;

private:
    /// A finished track is started again on a later day than its last opening; unclaimed chests go with it.
    void ResetDataIfFullOnLastDay();
    void ArmDayChange();
    void OnDayChange();
    /// A clock set back across midnight (the server's time after the device's) brings the day change forward.
    /// No wait for the ladder's next step or the free gold is longer than its own length; whether one was cut.
    bool KeepCooldownsWithinLength();
    /// A day more than a week past today was set by a clock that has since gone back: it is today, and tomorrow is a
    /// new day again. Whether one was.
    static bool KeepDaysWithinToday(DailyLoginData& record);
    void OnClockSet();
    /// Clamps what no play can reach, so the screens can trust the record.
    static void Settle(DailyLoginData& record);

    DailyLoginData data_, saved_;
    std::int64_t dayChangeAt_ = 0;
};

}  // namespace lanehop
