/*
 * Puts the class banners into one carousel and plays the rewards of purchases made there. Build
 * places a banner for each class that has a template, then hands the banners it finds the
 * AnimateReward callback. A reward other than gold becomes a pooled icon listed in lsItemFloat;
 * FloatReward returns it when its animation ends, or OnDisabled does if the popup goes first.
 */
#include "shop/packs/class_packs/popup_great_pack.h"

#include "home/screen/home_tab_manager.h"
#include "player/config/game_context.h"
#include "shop/packs/class_packs/class_banners.h"

namespace lanehop {
namespace {

constexpr float kPanelWidth = 960;  // with the close button on its corner, inside the narrowest phone
constexpr float kBannerScale = 0.85f;
constexpr Vec3 kFloatOffset{0, 50, 0};

}  // namespace

void PopupGreatPack::Build(ui::Node& root) {
    auto& panel = kit::Panel(root, "Travel Classes", {.onClose = Bind(&PopupGreatPack::OnClickBack), .spacing = 20});
    panel.Size(kPanelWidth, 0);
    kit::Showcase(panel, Sprite("banners/great_pack"), 300).GetNode().ParentRect()->SetWidth(kPanelWidth - 160);
    kit::Body(panel, "Upgrade your trip! Every class can be bought as often as you like.", 46).Size(880, 0);

    // Room above the banners for their ribbons, and below them for the page.
    const Vec2 window{kPanelWidth - 60, BannerBase::kSize.y * kBannerScale};
    ui::Node& stage = ui::AddNode(panel, "Stage").Size(window.x, window.y + 160);
    const CarouselParts parts = AddCarousel(stage, window, 1);
    parts.view->At(0, -4);
    parts.slider->GetNode().SetLocalScale(kBannerScale);
    // The slider is drawn at 0.85, so its own size is divided by the same factor to keep its
    // extent on the panel: a width of 900 becomes about 1059 local units, shown as 900 again.
    parts.slider->GetNode().SetSize(parts.slider->GetNode().GetSize() / kBannerScale);
    parts.slider->spacing = BannerBase::kSize.x + 120;

    auto& carousel = stage.Add<GreatPackBannerController>(*parts.slider, *parts.pageText);
    const BannerSO& templates = BannerSO::Named(BannerSO::kLists);
    for (const BannerKind& kind : ClassBanners()) {
        const Prefab* banner = templates.Banners.Find(kind.wrapper);
        // A class without a template gets neither a page nor an entry in Banners.
        if (!banner) continue;
        ui::Node& placed = banner->Instantiate<ui::Node>(*parts.content);
        carousel.Banners[kind.wrapper] = placed;
    }

    parts.Open();
    _bannerBases = GetNode().GetAllInChildren<IBannerPack>();
    for (IBannerPack* banner : _bannerBases) banner->SetAnimClaimHome(Bind(&PopupGreatPack::AnimateReward));
}

void PopupGreatPack::AnimateReward(UIReward& widget) {
    if (!widget.RewardData) return;
    if (dynamic_cast<const GoldReward*>(widget.RewardData.get())) {
        // The counter is set to the gold now in the level record, not raised by the reward's
        // amount. Without a home screen nothing flies, and gold still never becomes a floating
        // icon.
        if (const HomeTabManager* home = HomeTabManager::TryInstance(); home && home->Home)
            home->Home->Gold->ReplaceValue(GameContext::WrapperLevel().Data().gold)
                .DoCollectAnim(widget.GetNode().Position(), 1);
        return;
    }
    RewardExtensions::ApplyBenefit(*widget.RewardData);
    auto& icon = Pool::Named(Pool::kIcon).Spawn<UIReward>(rewardFloatPrefab, GetNode()).Set(widget.RewardData);
    RewardExtensions::SetPositionFloat(icon, widget, kFloatOffset);
    lsItemFloat.emplace_back(icon);
    StartRoutine(FloatReward(icon));
}

Routine PopupGreatPack::FloatReward(Handle<UIReward> icon) {
    co_await RewardExtensions::DoFloat(*icon, *icon->canvasGroup);
    // Off the list before the despawn, so that OnDisabled cannot give the same icon back a second
    // time.
    std::erase(lsItemFloat, icon);
    Pool::Despawn(icon->GetNode());
}

void PopupGreatPack::OnDisabled() {
    // The list is emptied before the first despawn, so nothing stale stays in it for the next
    // showing. A handle whose icon is already gone is skipped.
    for (const Handle<UIReward>& icon : std::exchange(lsItemFloat, {}))
        if (icon) Pool::Despawn(icon->GetNode());
}

}  // namespace lanehop
