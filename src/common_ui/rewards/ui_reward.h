// A reward on screen: its icon, with the amount across the lower edge.
#pragma once

#include <memory>
#include <string_view>

#include "engine/scene/pool.h"
#include "engine/ui/group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "player/rewards/reward_extensions.h"

namespace lanehop {

class UIReward : public ui::Widget<UIReward> {
public:
    static constexpr float kSize = 180;

    /// For a pool. Switched off, the widget gets back its icon's size and place and its opacity.
    static Prefab Template() { return Prefab::Of<UIReward, ui::Node>("UIReward"); }

    UIReward& Set(std::shared_ptr<IReward> reward);
    UIReward& Set(const RewardInfo& row) { return Set(RewardExtensions::CastToReward(row)); }
    /// A closed box in place of the icon, with no text.
    void SetAsBox(std::string_view box);

    // Each of these does nothing while there is no reward.
    void SetText();
    /// The shorter text of a pack's banner, left where it is.
    void SetBannerText();
    void MultiText(float multiplier, std::string_view hexColor);

    /// Back to where it stood in its first frame.
    void ResetPosition();

    std::shared_ptr<IReward> RewardData;
    ui::Image* ImageReward = nullptr;
    ui::Text* TextAmount = nullptr;
    ui::Group* canvasGroup = nullptr;

private:
    void OnCreated() override;
    void OnStarted() override;
    void OnDisabled() override;

    Handle<Node> cacheParent_;
    Vec3 cachePosition_{0};
};

namespace RewardExtensions {

/// Puts the icon where `start` is, and then moves it by `offset` in its parent's frame.
void SetPositionFloat(Node& icon, const Node& start, Vec3 offset);
/// Pops the icon up, lets it rise and fades it.
Routine DoFloat(Node& icon, ui::Group& group);

}  // namespace RewardExtensions

}  // namespace lanehop
