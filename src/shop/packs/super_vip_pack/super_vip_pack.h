// The Super VIP pack: the status in three tiers, each bought once, the dearer two with gold and boosters. The server
// puts it on offer when the player reaches level 61; when all three have been bought they are all on sale again.
#pragma once

#include <array>
#include <string>

#include "common_ui/store/iap_manager.h"
#include "player/records/wrapper_event.h"
#include "player/rewards/reward_extensions.h"

namespace lanehop {

struct SuperVipPackData : EData {
    std::array<int, 3> buyCount{};  // by tier: 1 once bought
};
BOOST_DESCRIBE_STRUCT(SuperVipPackData, (EData), (buyCount))

struct CSSuperVipDataUpdate : CSEvent<SuperVipPackData> {};

struct SCSuperVipPack : WithFields<SCSuperVipPack, SCMessage> {
    void OnData() override;

    SuperVipPackData data;
};
BOOST_DESCRIBE_STRUCT(SCSuperVipPack, (VMessage), (data))

class WrapperSuperVipPack : public WrapperEvent<WrapperSuperVipPack, SuperVipPackData, CSSuperVipDataUpdate> {
public:
    static constexpr int kTiers = 3;

    /// The product of tier 1 to 3: a cheaper one for a player who has never paid.
    static std::string GetKeyPrice(int tier);
    /// What tier 1 to 3 adds to the status, in the order shown; tier 1 adds nothing.
    static const std::vector<RewardInfo>& ItemsOf(int tier);
    /// The reason a purchase of tier 1 to 3 is granted and logged with: "SuperVipPack2".
    static std::string WhyOf(int tier);

    bool IsBought(int tier) const { return data && data->buyCount.at(tier - 1) != 0; }
    /// Marks tier `index` (from 0) bought, and when that completes the set, opens all three again. Saved and sent.
    void UpdateBuyCount(int index);
    bool CheckBuyAll() const;

    /// Grants the status and the rows of tier 1 to 3, and marks it bought, on the registered pack or else on its
    /// stored record. Saves all it changes.
    static void Grant(int tier, const PurchaseRequest& paid);

    bool HaveBubble() const override { return false; }

protected:
    void OnSyncFromServerComplete() override {}
    /// A record of the device's own ends with the day.
    std::optional<SuperVipPackData> OnInitClient() override;
};

}  // namespace lanehop
