// The companion: an offer for a player stuck on a level. At the start of a level lost three times in a row it sells,
// in one purchase, ten level starts with every extra lot open, a free revive and 30 minutes of unlimited lives. The
// server starts it when the player first reaches level 21.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "common_ui/flow/flow_roles.h"
#include "common_ui/store/iap_manager.h"
#include "engine/base/ordered_map.h"
#include "player/records/wrapper_feature.h"
#include "player/rewards/rewards.h"

namespace lanehop {

struct CompanionData : EDataBase {
    std::int64_t nextTimeOpen = 0;  // server-clock seconds before which the offer does not show; 0 for no limit
    int nextLevelOpen = 0;          // the level below which it does not show; 0 for no limit
    int countBuy = 0;               // 0 to 3
    std::vector<int> lose;          // [level of the last loss, losses on it in a row]; exactly two from the server
    OrderedMap<std::string, int> active;  // charges left, by the name of a WrapperCompanion::ActiveType
};
BOOST_DESCRIBE_STRUCT(CompanionData, (EDataBase), (nextTimeOpen, nextLevelOpen, countBuy, lose, active))

struct CSUpdateCompanion : CSData<CompanionData> {};

/// Its server message, in answer to CSCompanion: makes the offer, and hands it the server's record.
struct SCCompanion : WithFields<SCCompanion, SCMessage> {
    void OnData() override;
    /// Also refuses a record whose `lose` is not a level and a count.
    void Check(const Json& payload, const RecordRules& rules) const override;
    CompanionData data;
};
BOOST_DESCRIBE_STRUCT(SCCompanion, (VMessage), (data))

class WrapperCompanion : public WrapperFeature<CompanionData, CSUpdateCompanion>, public IShowPopupStartLevel {
public:
    /// The keys of `active`.
    enum class ActiveType { Full3Slot = 0, FreeRevive = 1 };
    BOOST_DESCRIBE_NESTED_ENUM(ActiveType, Full3Slot, FreeRevive)
    static constexpr std::string_view kActiveNames[] = {"Full3Slot", "FreeRevive"};

    /// The pause after a declined offer, in seconds.
    static constexpr std::int64_t secondReactive = 604'800;
    /// The charges that one purchase gives.
    static constexpr int kFull3SlotPerPurchase = 10, kFreeRevivePerPurchase = 1;
    static constexpr int kUnlimitedLivesSeconds = 1800;
    /// Shown in the popup, and granted with the purchase.
    static UnlimitedLiveReward RewardLiveUnlimited() { return UnlimitedLiveReward(kUnlimitedLivesSeconds); }

    /// Past level 20.
    bool Unlock() const;
    bool ConditionStartLevelPopup() override;
    /// PopupCompanion, which hands over to the queue when it is closed.
    void ActionShowPopup() override;

    /// Every lost level: counts the losses in a row on one level.
    void LoseGame();
    /// Adds to a charge, saves and sends. Spend one only while it is above 0.
    void UpdateActiveData(ActiveType type, int change);
    int Charges(ActiveType type) const { return ChargesIn(data, type); }

    /// The product for the next purchase: dearer after the second, and dearer for a player who has bought before.
    std::string GetKeyPrice() const;
    /// The first level of the next block of 50.
    static int GetNextLevelOpen();
    /// A completed purchase: the charges, and no offer before the next block of levels. Saves and sends.
    void Buy();
    /// A declined offer: not again for a week.
    void NotBuy();

    /// What a purchase does to the record, whether or not the offer is in the registry.
    static void ApplyPurchase(CompanionData& record);
    static int ChargesIn(const CompanionData& record, ActiveType type);
    /// The level of the last loss, and the losses on it in a row; 0 for a record that has none.
    int LoseLevel() const { return data.lose.size() == 2 ? data.lose[0] : 0; }
    int LossesInARow() const { return data.lose.size() == 2 ? data.lose[1] : 0; }

private:
    void AfterSyncData() override;
};

/// At a level's start, while the companion has charges: every extra lot opens, for one charge.
class WrapperBonusTripleSlot : public Object, public IShowBonusStartLevel {
public:
    bool ConditionStartLevelPopup() override;
    void ActionShowPopup() override;
};

namespace CompanionPurchase {

/// The granter: 30 minutes of unlimited lives and the purchase's charges, saved in this frame. A purchase paid before
/// the last stop is granted before the server's message has made the offer, into the record alone.
void Grant(const PurchaseRequest& paid);

}  // namespace CompanionPurchase

}  // namespace lanehop
