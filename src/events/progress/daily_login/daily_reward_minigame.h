// The daily scratch card: 12 covered tiles holding four rewards three times each. The first reward with three tiles
// uncovered is won at once: granted, a point on the track, and shown in the reward popup; once it is claimed the daily
// popup turns to the ad-gold ladder. The card and its scratched tiles live in the record, so they survive restarts.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common_ui/rewards/ui_reward.h"
#include "engine/base/random.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/element.h"
#include "engine/ui/image.h"
#include "engine/ui/particles.h"
#include "player/rewards/rewards.h"

namespace lanehop {

class WrapperDailyLogin;
class DailyRewardMinigame;

namespace DailyCard {

inline constexpr int kTiles = 12;
inline constexpr int kKinds = 4;  // each on three tiles

struct Row {
    std::string_view id;  // as stored in the record
    int weight;
};
/// In dealing order. The ids name the stored keys, not the amounts: "gold50" pays 60.
inline constexpr std::array<Row, 11> kRewards = {{
    {"gold50", 345},
    {"gold60", 210},
    {"gold70", 150},
    {"gold80", 50},
    {"gold120", 20},
    {"sortBooster", 35},
    {"vipBooster", 50},
    {"shuffleBooster", 50},
    {"mergeBooster", 50},
    {"slotBooster", 20},
    {"freeSlot10", 20},
}};
/// Every card holds one of these.
inline constexpr std::array<std::string_view, 2> kFirstRandom = {"sortBooster", "vipBooster"};

/// Null for an id that is not on the table.
std::shared_ptr<IReward> RewardOf(std::string_view id);
/// The first index whose running sum reaches a draw in [0, total]; a draw on a boundary goes to the lower one.
int PickByWeight(const std::vector<int>& weights, Rng& rng);
/// Twelve ids, four distinct, each three times, one of kFirstRandom among them, shuffled.
std::vector<std::string> Deal(Rng& rng);
/// A card the record can hold: twelve known ids, each used exactly three times.
bool IsWhole(const std::vector<std::string>& ids);
/// The first id, in order of its first scratched tile, of which three tiles are uncovered; empty if none.
std::string WonId(const std::vector<std::string>& ids, const std::vector<int>& scratched);

}  // namespace DailyCard

/// One tile: the reward under a foil cover that shines every three seconds.
class DailyRewardMinigameElement : public ui::Widget<DailyRewardMinigameElement> {
public:
    explicit DailyRewardMinigameElement(int index) : index_(index) {}

    int Index() const { return index_; }
    void SetManager(DailyRewardMinigame& card) { Manager = &card; }
    UIReward& Reward() const { return *_uiReward; }

    void SetData(std::shared_ptr<IReward> reward);
    /// Uncovered, or covered and shining.
    void SetScratchState(bool isScratch);
    DailyRewardMinigameElement& SetRewardState(bool isClaimed);
    void SetScratchButtonState(bool isInteractable);
    /// The tap on a covered tile.
    void Scratch();
    /// The winning tile's tick pops in.
    void DoAnimTick();

private:
    void OnCreated() override;
    void OnDisabled() override;
    Routine IEShiny(float wait);
    Routine CoTear();
    Routine CoAppear();

    int index_;
    DailyRewardMinigame* Manager = nullptr;
    ui::Node* scratchLayer = nullptr;
    ui::Image* cover_ = nullptr;
    ui::Button* scratchButton = nullptr;
    ui::Node* claimedIcon = nullptr;
    ui::Node* tear_ = nullptr;         // the foil flying off
    ui::Particles* appear_ = nullptr;  // the prize's sparkle as it comes into view
    UIReward* _uiReward = nullptr;
    RoutineHandle ieShiny;  // one at a time
    bool covered_ = true, interactable_ = true;
};

class DailyRewardMinigame : public ui::Widget<DailyRewardMinigame> {
public:
    static DailyRewardMinigame& AddTo(Node& parent);

    void CreateNewMinigame();
    void ScratchReward(DailyRewardMinigameElement& tile);
    void UpdateDataAfterScratch();
    void UpdateElementStates();
    const std::vector<DailyRewardMinigameElement*>& Tiles() const { return tiles_; }

private:
    void OnCreated() override;
    void OnEnabled() override;
    /// Deals a new card on a new day, binds the tiles and draws them.
    void StartDay();
    Routine ClaimScratchReward(std::string rewardID);

    WrapperDailyLogin* Wrapper() const;
    std::vector<DailyRewardMinigameElement*> tiles_;
};

}  // namespace lanehop
