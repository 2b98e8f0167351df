// The vehicle adventure: a weekly pass. Each season names one kind of vehicle (cars, vans, buses); every such vehicle
// filled in a level is worth points, more on harder levels, and a won level banks them on a track of steps. Each
// reached step pays a free reward, and a golden one once the season's golden track is bought. A season ends at the
// next Monday 00:00 of the server clock and the next one takes the next kind of vehicle.
//
// The same feature keeps double time: a stretch of server time, granted by a double reward, during which a won level
// counts twice here and in the other events. They read the flag settled at the win (IsDouble), never the clock.
//
// It is a permanent feature made at start-up. Its record goes to the server with the player's shared sequence
// ("cs_update_adventure_data") and comes back inside the all-data message.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/base/immortal.h"
#include "engine/base/math.h"
#include "engine/render/sprite.h"
#include "events/event_status.h"
#include "player/home_roles.h"
#include "player/records/record_bases.h"
#include "player/rewards/rewards.h"
#include "toolkit/context/game_data_center.h"

namespace lanehop {

class Json;

struct VehicleAdventureData : EData {
    int vehicleType = -1;            // 0 car, 1 van, 2 bus; -1 only before the first season
    int season = -1;                 // +1 at each new season, and +1 when the home tutorial shows
    int level = 0;                   // steps reached this season
    int prePoint = 0;                // banked points toward the next step
    std::int64_t doubleEndTime = 0;  // server-clock seconds
    int activeGolden = 0;            // 1 once this season's golden track is bought
    std::vector<int> claimedFree;
    std::vector<int> claimedGolden;
};
BOOST_DESCRIBE_STRUCT(VehicleAdventureData, (EData),
                      (vehicleType, season, level, prePoint, doubleEndTime, activeGolden, claimedFree, claimedGolden))

/// One step of the track.
struct EAdventureItemData {
    int id = 0;
    int require = 0;
    std::vector<RewardInfo> reward;        // the free track
    std::vector<RewardInfo> rewardGolden;  // the golden track
};

/// The state of one reward of a step.
enum class AdventureState { Lock = 0, Active = 1, Claimed = 2 };

class WrapperVehicleAdventure : public Object,
                                public IInitialize,
                                public IBubble,
                                public IBubbleBar,
                                public IBubbleFinish,
                                public ITutorialHome,
                                public IEventStatus {
public:
    /// Sent on the messenger when a new season starts.
    struct EndTimeEvent {};

    /// The record's key in the store, and the season's countdown.
    static constexpr const char* kKey = "VehicleAdventureData";
    static constexpr const char* kGoldenEven = "inapp_8_usd";
    static constexpr const char* kGoldenOdd = "inapp_10_usd";
    /// Seats of the season's vehicle, by vehicle type; points per vehicle, by difficulty.
    static constexpr std::array<int, 3> WeightList{4, 6, 10};
    static constexpr std::array<int, 3> PointByDiff{1, 2, 5};

    void OnInitialize() override;

    /// The record as last saved.
    const VehicleAdventureData& Data() const { return saved_; }
    /// The record with its run's fields cleared, as it is stored and sent: the adventure keeps no run of its own.
    static VehicleAdventureData ToEventData(const VehicleAdventureData& record);

    static int LevelUnlock();
    /// Whether the player has passed LevelUnlock.
    static bool IsOpen();
    int VehicleType() const { return data.vehicleType; }
    int WeightByTypeVehicle() const { return WeightList[VehicleType()]; }
    int StepCount() const { return static_cast<int>(DictionaryItems.size()); }
    bool IsFullLevel() const { return data.level >= StepCount(); }
    /// The step after `reached` steps, or null.
    const EAdventureItemData* ItemData(int reached) const;
    const EAdventureItemData* CurrentItemData() const { return ItemData(data.level); }
    const std::string& KeyUnlockGolden() const { return keyUnlockGolden_; }
    /// Whether the track was built anew since `stamp` was taken (a new season, or a sync that changed it).
    int TrackStamp() const { return trackStamp_; }

    // ---- A level ----

    /// When a level starts.
    void ResetPointBeforeInGame();
    /// A vehicle with `seats` seats filled at that canvas point. Counts only in an open adventure, for the season's
    /// kind, before the track is full.
    void OnVehicleFull(int seats, Vec3 at);
    /// `point` raw points, weighted by the level's difficulty.
    void FloatTargetPointInGame(int point, Vec3 at);
    /// At a win, first of every hook, then CalculateWhenCollectPoint.
    void DoCheckIsDouble();
    void CalculateWhenCollectPoint();
    int CachePointInGame = 0;
    /// Double time ran at the last won level. Not saved: false after a start until the first win.
    bool IsDouble = false;
    /// Whether the last level was won with points banked; the bar shows them once.
    bool TakeBankedWin();

    // ---- Double time ----

    /// Grants add up: from now when none runs, else from its end.
    void SetEndTimeDouble(int seconds);
    std::int64_t DoubleEndTime() const { return data.doubleEndTime; }

    // ---- Rewards ----

    AdventureState GetStateFree(int id) const;
    AdventureState GetStateGolden(int id) const;
    /// Pays the step's free (golden) rewards and marks them, committed together. False when not Active.
    bool ClaimFree(int id);
    bool ClaimGolden(int id);
    /// Opens this season's golden track; saved at once. The purchase's grant.
    void ActiveGolden();
    /// 1 while a reached step has a reward to claim.
    int GetNumRewardCanClaim() const;

    std::string GetCollectTitle() const;
    /// The season's vehicle, as a picture.
    Sprite TargetSprite() const { return TargetSprite(VehicleType()); }
    static Sprite TargetSprite(int vehicleType);
    /// The season's title banner.
    Sprite GetNameTitleSprite() const;

    // ---- Server ----

    /// The server's copy, or null: then ours goes to it.
    void SyncFromServer(const Json& record);
    void SendToServer();
    void SaveOnClient();
    void SaveAndSend();

    // ---- Home ----

    bool ConditionTutorial() override;
    void DoTutorial() override;
    EventStatus Status() const override;

    std::map<int, EAdventureItemData> DictionaryItems;

private:
    void GetDictionaryItem();
    void DoStartNewSeason();
    static std::int64_t GetNextEndTime();
    /// A season's end past the coming Monday was set by a clock that has since gone back: the season ends then.
    bool KeepEndWithinSeason();
    void OnClockSet();
    void ArmSeasonTimer();
    void UpdateCache();
    bool Claim(int id, bool golden);

    VehicleAdventureData data;
    VehicleAdventureData saved_;
    std::string keyUnlockGolden_;
    int trackStamp_ = 0;
    bool bankedWin_ = false;
};

/// What the bar and the popup show as reached and banked; they walk up to the record as they animate.
struct AdventureShown {
    static AdventureShown& Instance() { return Immortal<AdventureShown>(); }
    int barLevel = 0, barPoint = 0;
    int popupLevel = 0;
};

}  // namespace lanehop
