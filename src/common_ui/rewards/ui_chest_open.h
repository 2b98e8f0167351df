// The base of the events' prize chests: opens over the reward frame and sends its icons to the home counters.
// It only shows; the caller grants the rewards.
//
//     chest.SetReward(rewards).SetSkin("purple").OpenChest();
#pragma once

#include <vector>

#include "common_ui/rewards/chest_view.h"
#include "common_ui/rewards/popup_reward.h"
#include "common_ui/rewards/ui_reward.h"

namespace lanehop {

class UIChestOpen : public ui::Widget<UIChestOpen> {
public:
    /// Entries that are no reward are left out.
    UIChestOpen& SetReward(const RewardList& rewards);
    UIChestOpen& SetSkin(std::string_view skin);
    void OpenChest();

    void OpenReward() { StartRoutine(CoAppearAndOpenReward()); }
    void ClaimReward() { StartRoutine(CoClaim()); }

protected:
    struct RewardChestBehavior {
        Handle<UIReward> icon;
        Vec2 TargetPosition;
    };

    /// One place for each reward, however many there are.
    virtual std::vector<Vec2> GroupPosition(int numReward) const;
    /// How large the icons grow as they float out.
    virtual float IconScale(int numReward) const;
    /// The wait after each icon sets off.
    virtual float FloatWait(int numReward) const;
    virtual Routine CoAppearAndOpenReward();
    virtual Routine CoAnimAppear();
    virtual Routine CoAnimOpen() { return {}; }
    virtual Routine CoFloatReward();
    virtual Routine CoClaim();

    void OnCreated() override;
    void OnDisabled() override;

    /// Back where it stood before it moved into the frame.
    void PutBack();

    ChestView* chestSkeleton = nullptr;
    Handle<PopupReward> popupReward;
    std::vector<RewardChestBehavior> rewards_;

private:
    void DespawnIcons();

    // Where it stood before it moved into the frame.
    Handle<Node> cacheParent_;
    Vec3 cachePosition_{0}, cacheScale_{1};
};

}  // namespace lanehop
