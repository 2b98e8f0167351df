// The bubble that tells what a chest or a milestone holds. The next press anywhere closes it.
//
//     UIToolTip::Instance().Clear().SetDescription("Win 3 levels").SetRewards(rewards).Open(chest);
#pragma once

#include <string>
#include <vector>

#include "common_ui/rewards/ui_reward.h"
#include "engine/ui/layout.h"

namespace lanehop {

class UIToolTip : public ui::Widget<UIToolTip> {
public:
    /// The scene's one, made on first use.
    static UIToolTip& Instance();

    UIToolTip& Clear();
    UIToolTip& SetDescription(std::string description);
    UIToolTip& SetRewards(const RewardList& rewards);
    /// Points at the control that was just tapped. A second tap on the same one leaves it closed.
    void Open(Node& target);
    /// So that the next Open shows it whatever its target; for when the owning popup closes.
    void ClearCacheTarget() { cacheTarget_ = nullptr; }

private:
    void OnCreated() override;
    void OnLateUpdate() override;
    Routine Unfold();
    void PointAtTarget();

    ui::Group* canvasGroup_ = nullptr;
    ui::Image* body_ = nullptr;
    ui::Text* textDescription_ = nullptr;
    ui::Node* rewardContainer_ = nullptr;
    std::vector<Handle<UIReward>> rewards_;
    Handle<Node> cacheTarget_;
    std::int64_t openedInFrame_ = -1;
};

}  // namespace lanehop
