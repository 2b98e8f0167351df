/*
 * Parks one pooled icon per reward at the chest, scaled to nothing, and then plays a sequence in
 * two parts inside PopupReward. The first moves this node into the frame, floats the icons to
 * their places and only then shows the claim button. The second hands the icons to a feature hook,
 * waits for it, closes the frame and puts the node back. Switching off empties rewards_, so each
 * opening needs its own SetReward first.
 */
#include "common_ui/rewards/ui_chest_open.h"

#include "common_ui/feature_hooks.h"
#include "engine/tween/tween.h"

namespace lanehop {
namespace {

constexpr float kFloatSeconds = 0.3f;
constexpr float kFloatScale = 1.5f;

}  // namespace

void UIChestOpen::OnCreated() {
    Element::OnCreated();
    chestSkeleton = &ChestView::AddTo(GetNode(), 440).At(0, -200).Shown(false);
}

std::vector<Vec2> UIChestOpen::GroupPosition(int numReward) const {
    std::vector<Vec2> places = RewardExtensions::GroupPosition(numReward);
    if (!places.empty()) return places;

    constexpr int kColumns = 4;
    constexpr float kPitch = 250, kTopRow = 740;
    for (int i = 0; i < numReward; ++i) {
        const int row = i / kColumns, inRow = std::min(kColumns, numReward - row * kColumns);
        // Each row is centred on its own count. Six rewards give four at x -375, -125, 125 and 375
        // on y 740, then two at -125 and 125 on y 490.
        places.push_back({(i % kColumns - (inRow - 1) / 2.f) * kPitch, kTopRow - row * kPitch});
    }
    return places;
}

UIChestOpen& UIChestOpen::SetReward(const RewardList& rewards) {
    DespawnIcons();
    RewardList known = rewards;
    // Nulls go before the places are asked for, so that the layout fits the icons that really
    // appear.
    std::erase(known, nullptr);
    const std::vector<Vec2> places = GroupPosition(static_cast<int>(known.size()));
    for (std::size_t i = 0; i < known.size(); ++i) {
        auto& icon = Pool::Named(Pool::kGeneral).Spawn<UIReward>(UIReward::Template(), GetNode());
        icon.Set(known[i]).Scaled(0).GetNode().SetPosition(chestSkeleton->GetNode().Position());
        // An override of GroupPosition must return a place for every icon, or at() throws.
        rewards_.push_back({icon, places.at(i)});
    }
    return *this;
}

UIChestOpen& UIChestOpen::SetSkin(std::string_view skin) {
    chestSkeleton->Clips().SetSkin(skin);
    return *this;
}

void UIChestOpen::OpenChest() {
    Node& node = GetNode();
    cacheParent_ = node.Parent();
    cachePosition_ = node.LocalPosition();
    cacheScale_ = node.LocalScale();
    // Active first: the frame calls OpenReward from inside its show.
    node.SetActive(true);
    // Set before Open, which leads to OpenReward, whose routine reads popupReward.
    popupReward = PopupReward::Get();
    PopupReward::Open(Bind(&UIChestOpen::OpenReward), Bind(&UIChestOpen::ClaimReward));
}

Routine UIChestOpen::CoAppearAndOpenReward() {
    GetNode().SetParent(popupReward->GetNode());
    co_await CoAnimAppear();
    co_await CoAnimOpen();
    co_await CoFloatReward();
    popupReward->Button->Shown(true);
}

Routine UIChestOpen::CoAnimAppear() {
    chestSkeleton->Shown(true);
    co_return;
}

float UIChestOpen::IconScale(int) const { return kFloatScale; }
// The waits add up to a quarter of a second: five icons leave 0.05 seconds apart.
float UIChestOpen::FloatWait(int numReward) const { return 0.25f / static_cast<float>(std::max(numReward, 1)); }

Routine UIChestOpen::CoFloatReward() {
    const float scale = IconScale(static_cast<int>(rewards_.size()));
    // Loops over a copy, because SetReward or OnDisabled can empty rewards_ while the routine
    // waits.
    for (const auto rewards = rewards_; const auto& [icon, target] : rewards) {
        Tween::LocalMove(icon->GetNode(), Vec3(target, 0), kFloatSeconds).Ease(Ease::OutBack);
        Tween::Scale(icon->GetNode(), scale, kFloatSeconds).Ease(Ease::OutBack);
        co_await WaitSeconds(FloatWait(static_cast<int>(rewards.size())));
    }
    co_await WaitSeconds(0.5f);
}

Routine UIChestOpen::CoClaim() {
    std::vector<Handle<UIReward>> icons;
    for (const auto& reward : rewards_) {
        reward.icon->GetNode().SetParent(PopupUIManager::Instance().StackPopupTrans());
        icons.push_back(reward.icon);
    }
    co_await FeatureHooks::Instance().claimManyRewards(icons);

    popupReward->OnClickBack();
    PutBack();
    // Comes last, as it leads to OnDisabled, which returns the icons to the pool and hides the
    // chest.
    GetNode().SetActive(false);
}

void UIChestOpen::PutBack() {
    Node& node = GetNode();
    if (cacheParent_) node.SetParent(*cacheParent_);
    node.SetLocalPosition(cachePosition_);
    node.SetLocalScale(cacheScale_);
}

void UIChestOpen::OnDisabled() {
    DespawnIcons();
    chestSkeleton->Shown(false);
}

void UIChestOpen::DespawnIcons() {
    for (const auto& reward : std::exchange(rewards_, {}))
        if (reward.icon) Pool::Despawn(reward.icon->GetNode());
}

}  // namespace lanehop
