/*
 * Lays out the three Super VIP tiers as rows and carries a purchase from the button to the flying
 * rewards. Build() makes each row once and stores its product, tiles, button and owned mark in
 * tiers_; OnShowPopup() later refreshes only prices and marks. Buy() notes the tier in
 * indexPackBuy_, because the store's callback takes no argument, and ClaimReward() reads it back.
 * Tiers count from 1 and tiers_ from 0, hence the "tier - 1" throughout.
 */
#include "shop/packs/super_vip_pack/popup_super_vip_pack.h"

#include "sdk/facade/vocabulary.h"
#include "shop/packs/pack_purchase.h"
#include "shop/super_vip/wrapper_super_vip.h"
#include "toolkit/context/messenger.h"
#include "toolkit/sound/sound_manager.h"

namespace lanehop {
namespace {

/// Wider than a panel's inside: the frame leaves the room.
constexpr float kTierWidth = 840, kTierHeight = 230;
constexpr float kTileSize = 112;
constexpr int kBestValueTier = 3;

// Null while no pack is registered; OnShowPopup() then shows every tier as not bought.
WrapperSuperVipPack* Pack() { return GameDataCenter::Get<WrapperSuperVipPack>(); }

kit::AmountView& AddTile(Node& row, Sprite icon, std::string amount) {
    kit::AmountView& tile = kit::RewardTile(row, icon, std::move(amount));
    tile.Size(kTileSize);
    tile.text->FontSize(38).At(0, 20);
    return tile;
}

}  // namespace

void PopupSuperVipPack::Build(ui::Node& root) {
    auto& panel = kit::Panel(root, "Super VIP",
                             {.onClose = Bind(&PopupSuperVipPack::OnClickBack), .tone = kit::Purple, .spacing = 24});
    kit::Body(panel, "Be Super VIP at once: the VIP helicopter lifts two vehicles.", 44);
    for (int tier = 1; tier <= WrapperSuperVipPack::kTiers; ++tier) BuildTier(panel, tier);
}

void PopupSuperVipPack::BuildTier(Node& panel, int tier) {
    // One handler for each tier, in tier order: the button of tier 2 gets kBuy[1], which calls
    // Buy(2). A further tier needs an entry here.
    static constexpr void (PopupSuperVipPack::*kBuy[])() = {
        &PopupSuperVipPack::OnClickBuyPack1, &PopupSuperVipPack::OnClickBuyPack2, &PopupSuperVipPack::OnClickBuyPack3};
    Tier& shown = tiers_[tier - 1];
    shown.product = WrapperSuperVipPack::GetKeyPrice(tier);

    ui::Image& well = kit::Well(panel, kTierHeight).Named(fmt::format("Tier{}", tier)).Size(kTierWidth, kTierHeight);
    auto& contents = ui::AddRow(well, 14).Anchor(ui::Left).Pivot(ui::Left).At(24, 0);
    ui::Node& badge = ui::AddNode(contents, "Status").Size(150, 190);
    kit::Picture(kit::Picture(badge, kit::Toned("round", kit::Purple), 136).At(0, 20), Icon::SuperVip, 104).At(0, 4);
    kit::Caption(badge, "Super VIP", 36).Size(170, 46).Anchor(ui::Bottom).At(0, 20);

    auto& tiles = ui::AddRow(contents, 8);
    // Tier 1 has no rows, so its tile list stays empty. The tiles are kept with their rewards
    // because ClaimReward() later lets these same icons fly.
    for (const RewardInfo& row : WrapperSuperVipPack::ItemsOf(tier)) {
        const auto reward = RewardExtensions::CastToReward(row);
        shown.tiles.push_back(
            {AddTile(tiles, RewardExtensions::SpriteCommon(row.name), RewardExtensions::BannerText(*reward)).icon,
             reward});
    }

    const std::string price = IAPManager::Instance().GetPrice(shown.product).value_or("");
    shown.buy = &kit::Button(well, price, kit::Orange, Bind(kBuy[tier - 1]))
                     .Named(fmt::format("BuyTier{}", tier))
                     .Size(220, 124)
                     .FontSize(54)
                     .Anchor(ui::Right)
                     .At(-134, -6);
    // Has the size and place of the buy button, so just one of the two may be visible;
    // OnShowPopup() switches between them.
    shown.owned = &ui::AddNode(well, "Owned").Size(220, 124).Anchor(ui::Right).At(-134, -6);
    kit::Picture(*shown.owned, Icon::Check, 84).Anchor(ui::Left).At(42, 4);
    kit::Caption(*shown.owned, "Owned", 44).Size(130, 60).Anchor(ui::Right).At(-60, 2);
    if (tier == kBestValueTier)
        kit::Ribbon(well, "Best Value", kit::Red).Scaled(0.42f).Anchor(ui::TopRight).At(-134, 2).Turned(-3);
}

Routine PopupSuperVipPack::OnShowPopup() {
    // Forgets a tier left over from a purchase that was started but not completed.
    indexPackBuy_ = 0;
    for (int tier = 1; tier <= WrapperSuperVipPack::kTiers; ++tier) {
        Tier& shown = tiers_[tier - 1];
        // The products stay those of when the popup was made; their prices are the store's of now.
        shown.buy->SetText(IAPManager::Instance().GetPrice(shown.product).value_or(""));
        const bool bought = Pack() && Pack()->IsBought(tier);
        shown.buy->Shown(!bought);
        shown.owned->SetActive(bought);
    }
    co_return;
}

void PopupSuperVipPack::Buy(int tier) {
    SoundManager::Play(SoundKey::TapButton);
    indexPackBuy_ = tier;
    // The tier's rows travel with the purchase as JSON, beside the product and the reason.
    const PackOffer offer{WrapperSuperVipPack::ItemsOf(tier)};
    IAPManager::Instance().BuyProduct(
        {tiers_[tier - 1].product, Where_SourceSink::Event, WrapperSuperVipPack::WhyOf(tier), ToJson(offer)},
        Bind(&PopupSuperVipPack::ClaimReward));
}

void PopupSuperVipPack::ClaimReward() {
    // Without a noted tier there is nothing to act out, and the index would fall outside tiers_.
    if (indexPackBuy_ < 1 || indexPackBuy_ > WrapperSuperVipPack::kTiers) return;
    // Copied before the index is cleared; clearing it makes a second call for the same purchase
    // return at the check above.
    std::vector<RewardFlight::Tile> tiles = tiers_[indexPackBuy_ - 1].tiles;
    indexPackBuy_ = 0;
    // The play popup fills its bar to 10, and then lets the rewards fly.
    const Action after = Bind([tiles] {
        RewardFlight::Targets targets = RewardFlight::Here();
        // The home tab, when there is one, replaces the default target for the other rewards.
        if (Node* tab = RewardFlight::HomeTab()) targets.others = tab;
        if (!tiles.empty()) RewardFlight::Start(tiles, targets);
    });
    // The steps are nested so that they run in order: the notice first, then the message to the
    // play popup, which receives the flight as its follow-up.
    IAPManager::ShowSuccessReplace(Bind([after] { Messenger::Send(ReactiveSuperVIP{after}); }));
}

}  // namespace lanehop
