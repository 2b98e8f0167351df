/*
 * Presents the starter pack's offer, sends its purchase to the store and plays the claim
 * afterwards. Build() makes the widgets once, and OnShowPopup() fills them from the registered
 * pack. A purchase then runs from OnClickBuyPack() through ClaimReward() and the success notice to
 * AnimationClaim(). The pack stays registered until the claim animation calls Withdraw(), so the
 * code looks it up anew at each step and allows for null.
 */
#include "shop/packs/starter_pack/popup_starter_pack.h"

#include "common_ui/store/iap_manager.h"
#include "player/config/game_context.h"
#include "sdk/facade/vocabulary.h"
#include "shop/banners/banner_lists.h"
#include "shop/packs/level_effects.h"
#include "shop/packs/starter_pack/starter_pack.h"
#include "shop/reward_flight.h"
#include "toolkit/notify/notifier_common.h"
#include "toolkit/sound/sound_manager.h"

namespace lanehop {
namespace {

constexpr float kPictureHeight = 260;
constexpr float kDoubleGoldMark = 96;
/// From the gift's entrance to its idle sway.
constexpr float kAppearSeconds = 3;
constexpr char kPicture[] = "Showcase";

std::shared_ptr<const Clip> AppearClip() {
    static const auto clip = std::make_shared<const Clip>(
        Clip("Appear", 0.8f)
            .Scale(kPicture, {{0, 0.3f}, {0.35f, 1.12f, Ease::OutBack}, {0.55f, 0.95f}, {0.8f, 1}})
            .RotationZ(kPicture, {{0, -10}, {0.35f, 4}, {0.8f, 0}}));
    return clip;
}

std::shared_ptr<const Clip> IdleClip() {
    // The first and last keys are both 0, so the sway repeats without a jump.
    static const auto clip = std::make_shared<const Clip>(
        Clip("idle", 2.4f).Looping().RotationZ(kPicture, {{0, 0}, {0.6f, 3}, {1.8f, -3}, {2.4f, 0}}));
    return clip;
}

WrapperStarterPack* Pack() { return GameDataCenter::Get<WrapperStarterPack>(); }

/// The pack leaves the registry, and the list of banners at home forgets it.
void Withdraw() {
    // Removal comes first, so that the banner list is refreshed against a registry without the
    // pack. There may be no list at the moment, hence TryInstance().
    GameDataCenter::Remove<WrapperStarterPack>();
    if (MyBannerController* list = MyBannerController::TryInstance()) list->UpdateBannerActive();
}

}  // namespace

void PopupStarterPack::Build(ui::Node& root) {
    auto& panel =
        kit::Panel(root, "Starter Pack", {.onClose = Bind(&PopupStarterPack::OnClickBack), .tone = kit::Green});
    ui::Image& picture = kit::Showcase(panel, Sprite("banners/starter"), kPictureHeight);
    // The animator sits on the picture's parent, not on the picture, because the clips address
    // their target by the name in kPicture.
    animator_ = &picture.GetNode().Parent()->Add<Animator>().Add(AppearClip()).Add(IdleClip());
    kit::Body(panel, "A head start for new drivers: gold and boosters at a price you will see only once!");
    offer_ = &ui::AddWidget<PackOfferView>(panel, "Offer", Bind(&PopupStarterPack::OnClickBuyPack));
    doubleGoldLine_ = &ui::AddRow(panel, 16).Named("DoubleGold").GetNode();
    kit::RedDot(kit::Picture(*doubleGoldLine_, Icon::Gold, kDoubleGoldMark).GetNode(), "x2");
    kit::Caption(*doubleGoldLine_, "Every level you win today pays double gold!", 44).Size(720, 70);
}

Routine PopupStarterPack::OnShowPopup() {
    const WrapperStarterPack* pack = Pack();
    if (!pack) {
        // Bought elsewhere since it was queued: nothing to offer.
        co_await NextFrame();
        OnClickBack();
        co_return;
    }
    // Product and doubling are kept in fields so that ShownProduct() and ShowsDoubleGold() report
    // what is on screen.
    product_ = pack->GetKeyPrice();
    doubleGold_ = WrapperStarterPack::IsX2GoldPack();
    offer_->SetPack({product_, pack->GetPack().second});
    // Two sources meet here: the percentage comes from the product's name, the struck-through
    // price from the store. With no store price the text is empty.
    offer_->ShowSaving(WrapperStarterPack::SaleValue(product_),
                       IAPManager::Instance().GetPrice(WrapperStarterPack::kFullPriceProduct).value_or(""));
    doubleGoldLine_->SetActive(doubleGold_);
    StartRoutine(Entrance());
}

// "Appear" lasts 0.8 s, so the gift rests for about 2.2 s before the sway begins.
Routine PopupStarterPack::Entrance() {
    animator_->Play("Appear", {.loop = false});
    co_await WaitSeconds(kAppearSeconds);
    animator_->Play("idle", {.loop = true});
}

void PopupStarterPack::OnBackKey() {
    // While the store is asked, the key belongs to its sheet.
    if (!IAPManager::Instance().IsBuying()) OnClickBack();
}

void PopupStarterPack::OnClickBuyPack() {
    SoundManager::Play(SoundKey::TapButton);
    // The pack can have left the registry while the popup stood open, so it is looked up again
    // before anything is charged.
    const WrapperStarterPack* pack = Pack();
    if (!pack) return NotifierCommon::Show("Pack error, contact admin");
    // What the player sees now is what they buy: the product and the day of doubled gold.
    product_ = pack->GetKeyPrice();
    doubleGold_ = WrapperStarterPack::IsX2GoldPack();
    // The doubling travels with the purchase, and WrapperStarterPack::Grant() reads it back from
    // there instead of working it out again.
    PackPurchase::BuyAs(*pack, product_, doubleGold_, Where_SourceSink::ShopIAP, Why_SourceSink::StarterPack,
                        Bind(&PopupStarterPack::ClaimReward));
}

void PopupStarterPack::ClaimReward() { IAPManager::ShowSuccessReplace(Bind(&PopupStarterPack::AnimationClaim)); }

void PopupStarterPack::AnimationClaim() {
    if (GameContext::GameProcess() == GameProcess::InGame) {
        // In a level the claim is a routine of its own, started on the global host because the
        // notice has already taken this popup's place.
        GlobalHost().StartRoutine(
            PackLevelEffects::InLevelClaim(offer_->RewardWidgets(), GetNode(), &Withdraw, false, false, true));
        return;
    }
    std::vector<RewardFlight::Tile> tiles;
    // Widgets that are gone or carry no reward are skipped, since both are dereferenced for the
    // tile.
    for (const Handle<UIReward>& widget : offer_->RewardWidgets())
        if (widget && widget->RewardData) tiles.push_back({*widget->ImageReward, widget->RewardData});
    RewardFlight::Start(std::move(tiles), RewardFlight::Here(), &Withdraw);
}

}  // namespace lanehop
