/*
 * Draws the wallet popup and its home bubble from the WrapperTripWallet record, and carries a
 * purchase from the tap to the reward animation. Build lays out the popup with the chest overlay
 * hidden; OnEnabled then fills the bundle, joins the countdown and calls SetUI, which reads the
 * wallet afresh. A purchase notes the score in shownScore_ before the store is called, because the
 * wallet is already empty when ClaimReward runs, and that note picks the gold flight or the chest.
 * The bubble listens for the wallet's own message, the window's end and the popup's EndNotify, and
 * all three lead to RefreshDot.
 */
#include "events/progress/trip_wallet/popup_trip_wallet.h"

#include <fmt/format.h>

#include "common_ui/feature_hooks.h"
#include "common_ui/flow/queue_action_show.h"
#include "common_ui/rewards/ui_tool_tip.h"
#include "common_ui/store/iap_manager.h"
#include "engine/base/random.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "home/bubbles/bubble_frame.h"
#include "home/bubbles/e_bubble_anim_collect.h"
#include "home/screen/home_tab_manager.h"
#include "player/config/game_context.h"
#include "sdk/facade/vocabulary.h"
#include "toolkit/context/context_extension.h"
#include "toolkit/extensions/tween_extension.h"
#include "toolkit/kit/sparks.h"
#include "toolkit/notify/notifier_common.h"
#include "toolkit/sound/sound_manager.h"
#include "toolkit/time/time_extension.h"

namespace lanehop {
namespace {

constexpr float kBarWidth = 760;
constexpr float kBarSeconds = 0.8f;
// Shared by the popup's wallet and the bubble, so a change here slows or quickens both.
constexpr float kWalletIdleSeconds = 10;
constexpr float kEndToastDelay = 0.5f;
/// The chest is drawn large and shown small: it comes in from the bundle's corner and grows as it settles.
constexpr float kChestSize = 1000;
constexpr Vec3 kChestStart{370, 920, 0.15f};
// On a 1000-unit chest these scales show 150 at the start, the size of the bundle's button, and
// 350 at rest.
constexpr float kChestStartScale = 0.15f, kChestRestScale = 0.35f;
constexpr Vec3 kChestRest{0, 240, 0};
/// Where the bundle's rewards leave the opened chest, and where the three spill to: a row on a plate under it, which
/// hides the panel's bar and rewards behind, clear of the panel's title on every screen.
constexpr Vec3 kRewardsOut{0, 320, 0};
// Indexed in step with uiRewardsTarget3, so there must be a place here for every widget Build
// makes. The row lies inside the plate, which spans x from -420 to 420 and y from -310 to 60.
constexpr Vec3 targetRewards[] = {{-270, -105, 0}, {0, -105, 0}, {270, -105, 0}};
constexpr Vec2 kPlateAt{0, -125}, kPlateSize{840, 370};

// Looked up at each use and not kept. It can be null, and callers test for that before they read
// the score.
WrapperTripWallet* Wallet() { return GameDataCenter::Get<WrapperTripWallet>(); }

// The hook is optional: when nobody has set it, there is no double time.
bool IsDoubleTime() {
    const auto& isDouble = FeatureHooks::Instance().isDoubleTime;
    return isDouble && isDouble();
}

/// A wallet that pops in, and two that rest: it breathes, and it jiggles its coins.
void AddWalletClips(Animator& animator, const char* part) {
    // The clips are played by these names. They start or end at scale 1 and rotation 0, so one can
    // follow another without a jump; only Appear begins small.
    animator.Add(std::make_shared<const Clip>(Clip("Appear", 0.6f)
                                                  .Stretch(part, {{0, Vec3(0.2f)},
                                                                  {0.3f, {1.12f, 0.92f, 1}, Ease::OutQuad},
                                                                  {0.45f, {0.95f, 1.05f, 1}},
                                                                  {0.6f, Vec3(1)}})));
    animator.Add(std::make_shared<const Clip>(
        Clip("idle", 2.4f).Looping().Stretch(part, {{0, Vec3(1)}, {1.2f, {1.03f, 0.97f, 1}}, {2.4f, Vec3(1)}})));
    animator.Add(std::make_shared<const Clip>(
        Clip("idle2", 0.9f).RotationZ(part, {{0, 0}, {0.15f, 6}, {0.35f, -6}, {0.55f, 4}, {0.75f, -2}, {0.9f, 0}})));
}

/// The full wallet's chest: it bobs while it waits, and bursts open with its lid thrown back.
void AddChestClips(Animator& animator) {
    // Both clips move Body and not the chest node itself, whose scale and position CoClaimChest is
    // tweening at the same time.
    animator.Add(std::make_shared<const Clip>(
        Clip("idle", 1.2f)
            .Looping()
            .Stretch("Body", {{0, Vec3(1)}, {0.6f, {1.04f, 0.96f, 1}, Ease::InOutQuad}, {1.2f, Vec3(1)}})
            .Offset("Body", {{0, Vec3(0)}, {0.6f, {0, 18, 0}, Ease::InOutQuad}, {1.2f, Vec3(0)}})));
    // The closed and open pictures swap at 0.18 seconds, just after the deepest squash at 0.15, so
    // the change is lost in the movement. CoClaimChest waits out this clip's 0.6 seconds.
    animator.Add(std::make_shared<const Clip>(Clip("open", 0.6f)
                                                  .Stretch("Body", {{0, Vec3(1)},
                                                                    {0.15f, {1.14f, 0.84f, 1}, Ease::OutQuad},
                                                                    {0.3f, {0.9f, 1.14f, 1}, Ease::OutQuad},
                                                                    {0.45f, {1.04f, 0.97f, 1}},
                                                                    {0.6f, Vec3(1)}})
                                                  .Active("Body/Closed", {{0, true}, {0.18f, false}})
                                                  .Active("Body/Open", {{0, false}, {0.18f, true}})));
}

/// Glints that keep rising from an opened chest.
ParticleEffect ChestGlints() {
    // It loops, so it goes on until its emitter is stopped; CoClaimChest does that before each new
    // run.
    return {.sprites = {Sprite("particles/sparkle"), Sprite("particles/star")},
            .colors = {kit::kGold, kWhite},
            .additive = true,
            .loop = true,
            .rate = 14,
            .box = {260, 60, 0},
            .planar = true,
            .speed = {60, 140},
            .life = {0.8f, 1.4f},
            .gravity = -120,
            .size = {18, 40},
            .sizeOverLife = {0.3f, 1, 0.6f, 0},
            .spin = {-120, 120}};
}

/// The bubble's four entrances.
void AddAppearClips(Animator& animator, const char* part) {
    // The four entrance names are repeated in kAppears. Each entrance returns the part to rest by
    // 0.8 seconds, where idle takes over.
    animator.Add(std::make_shared<const Clip>(
        Clip("Appear", 0.8f)
            .Offset(
                part,
                {{0, Vec3(0)}, {0.3f, {0, 24, 0}, Ease::OutQuad}, {0.6f, Vec3(0), Ease::InQuad}, {0.8f, Vec3(0)}})));
    animator.Add(std::make_shared<const Clip>(
        Clip("Appear2", 0.8f).RotationZ(part, {{0, 0}, {0.2f, 8}, {0.4f, -8}, {0.6f, 4}, {0.8f, 0}})));
    animator.Add(std::make_shared<const Clip>(
        Clip("Appear3", 0.8f)
            .Stretch(part, {{0, Vec3(1)}, {0.2f, {1.1f, 0.9f, 1}}, {0.45f, {0.94f, 1.06f, 1}}, {0.8f, Vec3(1)}})));
    animator.Add(std::make_shared<const Clip>(
        Clip("Appear4", 0.8f)
            .Offset(part, {{0, Vec3(0)}, {0.2f, {-8, 0, 0}}, {0.4f, {8, 0, 0}}, {0.6f, {-4, 0, 0}}, {0.8f, Vec3(0)}})));
    animator.Add(std::make_shared<const Clip>(
        Clip("idle", 2.f).Looping().RotationZ(part, {{0, 0}, {0.5f, 3}, {1.5f, -3}, {2.f, 0}})));
    // Beside the entrances, on their own layer: a star that twinkles over the wallet, and its shimmer.
    animator.Add(std::make_shared<const Clip>(
        Clip("star", 1.6f)
            .Looping()
            .Scale("Star", {{0, 0.6f}, {0.4f, 1.15f, Ease::OutQuad}, {0.8f, 0.6f}, {1.6f, 0.6f}})));
    animator.Add(std::make_shared<const Clip>(
        Clip("fx", 1.6f)
            .Looping()
            .Scale("Star", {{0, 0.6f}, {0.4f, 1.15f, Ease::OutQuad}, {0.8f, 0.6f}})
            .RotationZ("Star", {{0, 0}, {1.6f, 90}})
            .Alpha<ui::Image>("Star", {{0, 0.7f}, {0.4f, 1}, {1.2f, 0.5f}, {1.6f, 0.7f}})));
}

// The entrances and idle are played without naming a layer, so changing between them leaves the
// star's clips on this one running.
constexpr int kSparkleLayer = 1;

}  // namespace

// ---- The bundle icon ----

void UITarget3TripWallet::OnCreated() {
    Element::OnCreated();
    Size(150);
    kit::SquareButton(GetNode(), "TripWalletBundle", Icon::Chest, kit::Blue,
                      Bind(&UITarget3TripWallet::OnShowRewardSky))
        .Size(150);
}

void UITarget3TripWallet::OnShowRewardSky() {
    SoundManager::Play(SoundKey::TapButton);
    // The tooltip is a shared instance, so it is cleared before this bundle's list goes in. The
    // list is empty until the popup's OnEnabled has set it.
    UIToolTip::Instance().Clear().SetRewards(Rewards).Open(GetNode());
}

// ---- The popup ----

std::string PopupTripWallet::GetMultiValue(int score) {
    // Works in whole tenths, and adding half of target_1 before the division does the rounding. At
    // 4200 that is (42000 + 2000) / 4000 = 11, shown as x1.1. A negative score counts as 0, and
    // the sum fits an int up to a score of about 214 million.
    const int tenths = (std::max(0, score) * 10 + target_1 / 2) / target_1;
    return fmt::format("x{}.{}", tenths / 10, tenths % 10);
}

// Three straight pieces that meet at the marks, so the bar is not in true proportion to the score:
// 5000 gives 0.3 + 1000 * 0.3 / 2000 = 0.45, and 9000 gives 0.6 + 3000 * 0.4 / 6000 = 0.8. A
// negative score gives 0.
float PopupTripWallet::BarValue(int score) {
    if (score <= target_1) return std::max(0, score) * 0.3f / target_1;
    if (score <= target_2) return 0.3f + (score - target_1) * 0.3f / (target_2 - target_1);
    // A score past the cap, which only a server could send, fills the bar.
    return std::min(1.f, 0.6f + (score - target_2) * 0.4f / (target_3 - target_2));
}

// Makes the nodes and keeps plain pointers to those that change later. Scores, prices and rewards
// are left blank or at placeholders here; OnEnabled, SetUI and SetPrice fill them.
void PopupTripWallet::Build(ui::Node& root) {
    auto& panel = kit::Panel(root, "Trip Wallet", {.onClose = Bind(&PopupTripWallet::OnClickBack), .spacing = 22});
    ui::Node& stage = ui::AddNode(panel, "Wallet").Size(kit::kInnerWidth, 330);
    kit::Halo(stage, 420);
    ui::Node& walletPart = kit::Picture(stage, Sprite("trip_wallet/wallet"), 330).Named("WalletArt").GetNode();
    (void)walletPart;
    // The animator sits on the stage and finds the picture by the name WalletArt, so the two names
    // must stay the same.
    wallet_ = &stage.Add<Animator>();
    AddWalletClips(*wallet_, "WalletArt");
    // A child of the stage and not of the picture, so the star keeps still while the wallet
    // breathes.
    g_Multi = &kit::Picture(stage, Icon::Star, 150).At(210, 90).Turned(-8).GetNode();
    t_Multi = &kit::Label(*g_Multi, "x1.0", 46).Size(130, 60).At(0, -6);

    t_ScoreCurrent = &kit::Label(panel, "0", 72);
    // What the number is, and what the price buys.
    kit::Caption(panel, "Gold saved from your wins: buy the wallet to keep it", 38).Size(kit::kInnerWidth, 50);
    ui::Node& bar = ui::AddNode(panel, "Bar").Size(kBarWidth, 120);
    progressBar = &kit::ProgressBar(bar, kit::Orange).Size(kBarWidth, 64).Anchor(ui::Top).At(0, -32);
    for (const int mark : {target_1, target_2, target_3}) {
        // Measured from the bar's middle: 4000 lands at (0.3 - 0.5) * 760 = -152 and 6000 at 76.
        // The last mark would land at 380, the very end, and is pulled in to 320 so that its
        // number does not hang half off the bar.
        const float x = (BarValue(mark) - 0.5f) * kBarWidth;
        kit::Label(bar, fmt::format("{}", mark), 34)
            .Size(160, 44)
            .Anchor(ui::Bottom)
            .At(std::min(x, kBarWidth / 2 - 60), 22);
    }
    ui::Layout& countdown = ui::AddRow(panel, 12);
    countdownRow_ = &countdown.GetNode();
    kit::Picture(countdown, Icon::Clock, 60);
    t_EndTimeClaim = &kit::Caption(countdown, "00:00:00", 44).Size(260, 60);

    // The row is kept as a whole because OnShowPopup scales it in as one piece.
    goReward = &ui::AddRow(panel, 18).GetNode();
    uiGold = &ui::AddWidget<UIReward>(*goReward, "Gold");
    uiSort = &ui::AddWidget<UIReward>(*goReward, "Sort");
    uiSlot = &ui::AddWidget<UIReward>(*goReward, "Slot");
    for (UIReward* reward : {uiGold, uiSort, uiSlot}) reward->Scaled(0.8f);
    uiTarget3 = &ui::AddWidget<UITarget3TripWallet>(*goReward, "Bundle");

    ui::Node& buy = ui::AddNode(panel, "Buy").Size(kit::kInnerWidth, 210);
    buyButton_ =
        &kit::Button(buy, "", kit::Orange, Bind(&PopupTripWallet::OnClickBuy)).Named("BuyTripWallet").Pulsing();
    buyButton_->Anchor(ui::Bottom).At(0, 90);
    t_Price = &buyButton_->Label();
    // The struck regular price sits in the button, over the sale price.
    t_OriginalPrice = &kit::Caption(buyButton_->GetNode(), "", 38).Size(300, 46).At(0, 36);
    // The strike is a child of the regular price, so hiding that text in SetPrice hides the line
    // with it.
    ui::AddImage(t_OriginalPrice->GetNode(), kWhite).Tint(Rgb(0xD91933)).Size(140, 5);

    // The full wallet's chest, over the whole screen.
    g_AnimationPiggy = &ui::AddNode(root, "PiggyChest").Stretch().OutsideLayout().GetNode();
    ui::Bleed(ui::AddImage(*g_AnimationPiggy, kWhite).Tint(Color(0, 0, 0, 0.55f)).Stretch().GetNode());
    rewardsPlate_ = &kit::Plate(*g_AnimationPiggy, kPlateSize).Named("BundlePlate").At(kPlateAt).GetNode();
    fxIdleOpenPiggy = &ui::AddParticles(*g_AnimationPiggy, ChestGlints());
    fxIdleOpenPiggy->At(Vec2(kChestRest) + Vec2(0, 60));
    chest_ = &ui::AddNode(*g_AnimationPiggy, "Chest").Size(kChestSize).GetNode();
    // On the chest and not on Body, so the halo flies and grows with the chest but does not bob
    // with it.
    kit::Halo(*chest_, kChestSize * 1.4f);
    ui::Node& body = ui::AddNode(*chest_, "Body").Size(kChestSize);
    kit::Picture(body, Icon::Chest, kChestSize).Named("Closed");
    // The open clip finds both pictures by their paths, Body/Closed and Body/Open, so renaming
    // either breaks the swap.
    kit::Picture(body, Icon::ChestOpen, kChestSize).Named("Open").GetNode().SetActive(false);
    chestAnim_ = &chest_->GetNode().Add<Animator>();
    AddChestClips(*chestAnim_);
    fxOpenPiggy = &ui::AddParticles(*g_AnimationPiggy, kit::StarBurst(40, 520));
    // One widget for each place in targetRewards. OnEnabled reads the wallet's bundle by the same
    // index, so RewardTarget3 must hold at least three rewards.
    for (std::size_t i = 0; i < 3; ++i) {
        auto& reward = ui::AddWidget<UIReward>(*g_AnimationPiggy, "Bundle" + std::to_string(i));
        uiRewardsTarget3.push_back(&reward);
    }
    g_ButtonClaimPiggy = &kit::Button(*g_AnimationPiggy, "Claim", kit::Green, Bind(&PopupTripWallet::OnClaimPiggy))
                              .Pulsing()
                              .At(0, -420)
                              .GetNode();
    g_AnimationPiggy->SetActive(false);
}

void PopupTripWallet::OnEnabled() {
    Popup::OnEnabled();
    closing_ = false;
    // The flag pairs one Subscribe with one UnSubscribe, even if this runs twice with no
    // OnDisabled between.
    if (!subscribed_) Messenger::Subscribe<WrapperTripWallet::TimeResetEnd>(Bind(&PopupTripWallet::OnEndCountDown));
    subscribed_ = true;
    follow_.Join(WrapperTripWallet::ResetKey(), Bind(&PopupTripWallet::DoCountTimer));
    if (const WrapperTripWallet* wallet = Wallet()) {
        uiTarget3->SetRewards(wallet->RewardTarget3());
        for (std::size_t i = 0; i < uiRewardsTarget3.size(); ++i) {
            uiRewardsTarget3[i]->Set(wallet->RewardTarget3()[i]);
            uiRewardsTarget3[i]->SetText();
        }
    }
    SetUI();
}

void PopupTripWallet::OnDisabled() {
    if (subscribed_) Messenger::UnSubscribe<WrapperTripWallet::TimeResetEnd>(Bind(&PopupTripWallet::OnEndCountDown));
    subscribed_ = false;
    follow_.Leave();
    // The idle cycle does not end by itself, so it is stopped with the popup.
    idle_.Stop();
    Popup::OnDisabled();
}

// Redraws everything that depends on the score, both on showing and after a purchase. It
// overwrites shownScore_ and the gold label, which ClaimReward has to allow for, and it hides the
// chest overlay.
void PopupTripWallet::SetUI() {
    const WrapperTripWallet* wallet = Wallet();
    const int score = wallet ? wallet->Score() : 0;
    shownScore_ = score;
    // Without a wallet a reward of zero gold stands in, so that front() below has something to
    // return.
    rewardsClaim = wallet ? wallet->GetRewardClaim() : RewardList{std::make_shared<GoldReward>(0)};
    uiGold->Set(rewardsClaim.front());
    uiGold->TextAmount->SetText(fmt::format("{}", rewardsClaim.front()->Amount()));
    t_ScoreCurrent->SetText(std::to_string(score));
    countdownRow_->SetActive(wallet && wallet->WindowRunning());
    // Emptied first, so the old value does not show before the tween's first step. At 5000 the bar
    // then climbs from 0 to 0.45.
    progressBar->SetValue(0);
    Tween::Value(this, 0.f, BarValue(score), kBarSeconds, [bar = progressBar](float value) { bar->SetValue(value); });
    g_AnimationPiggy->SetActive(false);
    // Strictly above: at exactly ScoreRequire the wallet can already be bought, but the star stays
    // hidden.
    g_Multi->SetActive(score > WrapperTripWallet::ScoreRequire);
    t_Multi->SetText(GetMultiValue(score));
    const bool full = score >= WrapperTripWallet::MaxScore;
    uiSort->GetNode().SetActive(full);
    uiSlot->GetNode().SetActive(full);
    // These two show fixed amounts and do not follow RewardTarget3 or rewardsClaim.
    if (full) {
        uiSort->Set(std::make_shared<BoosterReward>(1, BoosterReward::Enum::SortBooster));
        uiSlot->Set(std::make_shared<SlotReward>(600));
    }
    SetPrice();
}

// The productId chosen here is also the one OnClickBuy sends to the store, so the price on the
// button and the product bought stay in step.
void PopupTripWallet::SetPrice() {
    const WrapperTripWallet* wallet = Wallet();
    productId = wallet ? wallet->ProductId() : WrapperTripWallet::OriginalPrice;
    // A product the store has no price for shows as empty text.
    const auto price = [](std::string_view product) { return IAPManager::Instance().GetPrice(product).value_or(""); };
    t_Price->SetText(price(productId));
    const bool sale = productId != WrapperTripWallet::OriginalPrice;
    t_OriginalPrice->GetNode().SetActive(sale);
    // Under the struck regular price when there is one, else in the button's middle.
    t_Price->GetNode().SetLocalPosition(Vec3(0, sale ? -35.f : 0.f, 0));
    if (sale) t_OriginalPrice->SetText(price(WrapperTripWallet::OriginalPrice));
}

Routine PopupTripWallet::OnShowPopup() {
    if (wallet_) {
        idle_.Stop();
        // The popup is passed as a parameter and not captured: a coroutine keeps its parameters in
        // its own frame, while a lambda's captures would be gone with the temporary lambda at the
        // first wait. IdleWallet comes last because it puts a new routine into the idle_ that
        // holds this one.
        idle_ = StartRoutine([](PopupTripWallet& self) -> Routine {
            co_await self.wallet_->Play("Appear", {.loop = false});
            self.IdleWallet();
        }(*this));
    }
    // Shrunk before the first wait, so the row stays out of sight until it pops in half a second
    // later, while the wallet's entrance runs beside it.
    goReward->SetLocalScale(0);
    co_await WaitSeconds(0.5f);
    co_await Tween::Scale(goReward, 1.f, 0.3f).Ease(Ease::OutBack);
}

void PopupTripWallet::IdleWallet() {
    if (wallet_) idle_ = StartRoutine(IdleCycle(*wallet_, "idle2", "idle", kWalletIdleSeconds));
}

// At zero the last text stays as it is; the end itself comes through OnEndCountDown, which closes
// the popup.
void PopupTripWallet::DoCountTimer(std::int64_t seconds) {
    if (seconds > 0) t_EndTimeClaim->SetText(TimeExtension::ToTime(seconds));
}

void PopupTripWallet::OnEndCountDown(const WrapperTripWallet::TimeResetEnd&) {
    // Once, and only while it shows: the toast outlives the popup, but not its scene.
    if (closing_ || !IsShowing()) return;
    // Set before the close begins, so a second message during it stops at the check above.
    // OnEnabled clears it for the next showing.
    closing_ = true;
    OnClickBack();
    Tween::DelayedCall(kEndToastDelay, Bind([] { NotifierCommon::Show(kWindowOver); }));
}

// ---- Buying ----

void PopupTripWallet::OnClickBuy() {
    SoundManager::Play(SoundKey::TapButton);
    const WrapperTripWallet* wallet = Wallet();
    // A wallet below ScoreRequire, or none at all, gets the toast and the store is not called.
    if (!wallet || wallet->Score() < WrapperTripWallet::ScoreRequire) return NotifierCommon::Show(kNotEnough);
    // Read again here, since the score may have moved since the last SetUI. By the time
    // ClaimReward runs the wallet no longer holds it.
    shownScore_ = wallet->Score();
    rewardsClaim = wallet->GetRewardClaim();
    IAPManager::Instance().BuyProduct(
        {productId, Where_SourceSink::ShopIAP, Why_SourceSink::PiggyBank, std::to_string(shownScore_)},
        Bind(&PopupTripWallet::ClaimReward));
}

void PopupTripWallet::ClaimReward() {
    // The store's grant has paid the wallet and emptied it; this shows what it paid.
    const bool full = shownScore_ >= WrapperTripWallet::MaxScore;
    if (!full) uiGold->TextAmount->SetText(fmt::format("{}", shownScore_));
    // The animation is handed to the success notice as its callback, chosen while shownScore_
    // still holds the amount bought.
    IAPManager::ShowSuccess(full ? Bind(&PopupTripWallet::AnimationClaimChest)
                                 : Bind(&PopupTripWallet::AnimationClaimGold));
    Messenger::Send<EndNotify>();
    // SetUI replaces shownScore_ and the gold label with the emptied wallet's values. After a
    // purchase of 5000 the copy puts 5000 back on the label, from which the gold flies.
    const int paid = shownScore_;
    SetUI();
    if (!full) uiGold->TextAmount->SetText(fmt::format("{}", paid));
}

// Display only: the gold was added by the store's grant, so returning early without a home screen
// loses nothing but the flight.
void PopupTripWallet::AnimationClaimGold() {
    HomeTabManager* tabs = HomeTabManager::TryInstance();
    if (!tabs || !tabs->Home || !tabs->Home->Gold) return;
    // The counter is given the record's gold, which already includes the purchase, as its new
    // value.
    tabs->Home->Gold->ReplaceValue(GameContext::WrapperLevel().Data().gold).DoCollectAnim(uiGold->GetNode());
}

void PopupTripWallet::AnimationClaimChest() { StartRoutine(CoClaimChest()); }

// Counted from the start, the overlay appears at 0.2 seconds, the chest opens at 1.7, the rewards
// spill from 2.3, the glints begin at 2.75 and the claim button comes at about 3.05.
Routine PopupTripWallet::CoClaimChest() {
    // Everything down to the first wait undoes an earlier run while the overlay is still hidden.
    // The looping glints are cleared as well as stopped, so none are left hanging in the air.
    fxOpenPiggy->Emitter().Stop();
    fxIdleOpenPiggy->Emitter().Stop();
    fxIdleOpenPiggy->Emitter().Clear();
    g_ButtonClaimPiggy->SetActive(false);
    rewardsPlate_->SetActive(false);
    for (UIReward* reward : uiRewardsTarget3) reward->GetNode().SetActive(false);
    chest_->SetLocalScale(kChestStartScale);
    chest_->SetLocalPosition(kChestStart);
    chestAnim_->Play("idle", {.loop = true});
    chest_->SetActive(true);
    co_await WaitSeconds(0.2f);
    g_AnimationPiggy->SetActive(true);
    // The move and the scale share one length and one ease, so the chest arrives at its place and
    // its size together. The wait of 1.5 seconds covers this half second and leaves a full second
    // of bobbing.
    DoLocalMoveBezier(*chest_, kChestRest, Vec3(0, 500, 0), 0.5f, PathType::CatmullRom).Ease(Ease::InQuart);
    Tween::Scale(chest_, kChestRestScale, 0.5f).Ease(Ease::InQuart);
    co_await WaitSeconds(1.5f);
    chestAnim_->Play("open", {.loop = false});
    SoundManager::Play(SoundKey::OpenChest);
    // The length of the open clip; change the two together, or the burst comes before the chest
    // has settled.
    co_await WaitSeconds(0.6f);
    fxOpenPiggy->At(Vec2(kRewardsOut)).Play();
    rewardsPlate_->SetActive(true);
    Tween::Scale(rewardsPlate_, 1.f, 0.25f).From(0.6f).Ease(Ease::OutBack);
    for (std::size_t i = 0; i < uiRewardsTarget3.size(); ++i) {
        Node& reward = uiRewardsTarget3[i]->GetNode();
        reward.SetLocalScale(0);
        reward.SetLocalPosition(kRewardsOut);
        reward.SetActive(true);
        Tween::LocalMove(reward, targetRewards[i], 0.3f).Ease(Ease::OutBack);
        Tween::Scale(reward, 1.f, 0.3f).Ease(Ease::OutBack);
        // The quarter second is shared among the rewards: with three, one leaves about every 0.083
        // seconds. Each flies for 0.3, so their flights overlap.
        co_await WaitSeconds(0.25f / uiRewardsTarget3.size());
    }
    co_await WaitSeconds(0.2f);
    fxIdleOpenPiggy->Play();
    co_await WaitSeconds(0.3f);
    // Shown last, after the rewards have landed, so a tap cannot collect them in mid-flight.
    g_ButtonClaimPiggy->SetActive(true);
}

void PopupTripWallet::OnClaimPiggy() {
    SoundManager::Play(SoundKey::TapButton);
    // Hidden before anything else happens, so a second tap cannot start the collect again.
    g_ButtonClaimPiggy->SetActive(false);
    HomeTabManager* tabs = HomeTabManager::TryInstance();
    // With no home screen to fly to, the overlay just closes; the store's grant has already paid
    // the bundle.
    if (!tabs || !tabs->HomeCollectResource) return g_AnimationPiggy->SetActive(false);
    HomeCollectResource::Icons icons;
    for (UIReward* reward : uiRewardsTarget3) icons.emplace_back(reward);
    // The widgets themselves serve as the flying icons, so they go back to their places only when
    // the flight is over.
    tabs->HomeCollectResource->DoAnimClaimReward(std::move(icons), Bind([this] {
                                                     for (UIReward* reward : uiRewardsTarget3) reward->ResetPosition();
                                                     Show();
                                                 }));
}

// ---- The bubble ----

namespace {

constexpr const char* kBubbleButton = "TripWallet";
// The bubble's OnEnabled draws an index with Range(0, 4); a new entrance needs a name here, a clip
// in AddAppearClips and a higher bound there.
constexpr const char* kAppears[] = {"Appear", "Appear2", "Appear3", "Appear4"};

}  // namespace

// The node names given here are used again as text: OnCreated looks for Notify and Caption, and
// the clips look for Star and kBubbleButton.
Prefab ETripWalletBubble::Template() {
    return {"TripWalletBubble", [](Node& area) -> Node& {
                ui::Node& bubble = BubbleFrame::Add(area, "TripWalletBubble", {});
                BubbleFrame::AddButton(bubble, kBubbleButton, Sprite("trip_wallet/wallet"), kit::Orange);
                BubbleFrame::AddCaption(bubble, "Piggy");
                kit::RedDot(bubble).Named("Notify").Anchor(ui::TopRight).At(-18, -18);
                kit::Picture(bubble, Icon::Star, 66).Named("Star").Anchor(ui::TopLeft).At(34, -34).OutsideLayout();
                AddAppearClips(*bubble.Get<Animator>(), kBubbleButton);
                bubble.Add<EBubbleAnimCollect>(Icon::Gold, Vec2(100));
                // Added last, because its OnCreated looks up the caption, the dot, the animator
                // and the collect animation, which must exist by then.
                bubble.Add<ETripWalletBubble>();
                return bubble;
            }};
}

void ETripWalletBubble::OnCreated() {
    Element::OnCreated();
    t_EndTimeClaim = GetNode().Find("Caption")->Get<ui::Text>();
    g_Notify = GetNode().Find("Notify");
    wallet_ = GetNode().Get<Animator>();
    animCollect_ = GetNode().Get<EBubbleAnimCollect>();
    for (auto* button : GetNode().GetAllInChildren<ui::Button>())
        button->OnClick.Add(Bind(&ETripWalletBubble::OnClick));
}

void ETripWalletBubble::OnStarted() {
    WrapperTripWallet* wallet = Wallet();
    auto* queue = QueueActionShow::TryInstance();
    // A full wallet shows no hop, and keeps its amount.
    if (!wallet || wallet->IsFull() || wallet->CacheScoreAdd <= 0 || !queue) return;
    // Queued and not started at once, so the hop takes its turn among the home screen's other
    // actions.
    queue->InitBubbleActions(Bind([this] { return CoCollect(); }));
}

// Runs when the queue gets to it, some time after OnStarted, so the wallet is looked up and tested
// again.
Routine ETripWalletBubble::CoCollect() {
    WrapperTripWallet* wallet = Wallet();
    if (!wallet) co_return;
    // If MultiAdventure is 2, a cached 300 goes to the collect as 150 with the doubled flag set.
    const bool doubled = IsDoubleTime();
    // The amount holds the double already; the collect shows it twice over.
    const int quantity = doubled ? wallet->CacheScoreAdd / WrapperTripWallet::MultiAdventure : wallet->CacheScoreAdd;
    co_await animCollect_->CoCollect(quantity, doubled, *wallet);
    // Cleared only once the hop is over, so an amount whose hop was cut short is still there for
    // the next start. The wallet is looked up again because it may have gone during the wait.
    if (WrapperTripWallet* shown = Wallet()) shown->CacheScoreAdd = 0;
}

// Without a wallet the bubble hides itself before it subscribes to anything.
void ETripWalletBubble::OnEnabled() {
    if (!Wallet()) {
        GetNode().SetActive(false);
        return;
    }
    Messenger::Subscribe<WrapperTripWallet::TimeResetEnd>(Bind(&ETripWalletBubble::OnEndCountDown));
    Messenger::Subscribe<PopupTripWallet::EndNotify>(Bind(&ETripWalletBubble::OnEndNotify));
    Messenger::Subscribe<WrapperTripWallet>(Bind(&ETripWalletBubble::OnWallet));
    // The resting caption goes in first; ticks of a running window replace it through
    // DoCountTimer.
    t_EndTimeClaim->SetText("Piggy");
    follow_.Join(WrapperTripWallet::ResetKey(), Bind(&ETripWalletBubble::DoCountTimer));
    RefreshDot();
    idle_.Stop();
    if (wallet_)
        idle_ = StartRoutine([](ETripWalletBubble& self) -> Routine {
            // Has no end of its own and runs until idle_ is stopped, in OnDisabled or by the next
            // OnEnabled.
            while (true) {
                co_await self.wallet_->Play(kAppears[CosmeticRandom().Range(0, 4)], {.loop = false});
                // Not awaited, since a looping clip does not finish; the next entrance takes over
                // after the ten seconds below.
                self.wallet_->Play("idle", {.loop = true});
                co_await WaitSeconds(kWalletIdleSeconds);
            }
        }(*this));
    if (wallet_) {
        wallet_->Play("star", {.loop = true, .layer = kSparkleLayer});
        wallet_->Play("fx", {.loop = true, .layer = kSparkleLayer});
    }
}

void ETripWalletBubble::OnDisabled() {
    Messenger::UnSubscribe<WrapperTripWallet::TimeResetEnd>(Bind(&ETripWalletBubble::OnEndCountDown));
    Messenger::UnSubscribe<PopupTripWallet::EndNotify>(Bind(&ETripWalletBubble::OnEndNotify));
    Messenger::UnSubscribe<WrapperTripWallet>(Bind(&ETripWalletBubble::OnWallet));
    follow_.Leave();
    idle_.Stop();
}

// Unlike the popup's timer, this one handles zero and below itself by going back to the resting
// caption.
void ETripWalletBubble::DoCountTimer(std::int64_t seconds) {
    t_EndTimeClaim->SetText(seconds <= 0 ? std::string("Piggy") : TimeExtension::ToTime(seconds));
}

void ETripWalletBubble::OnEndCountDown(const WrapperTripWallet::TimeResetEnd&) {
    t_EndTimeClaim->SetText("Piggy");
    RefreshDot();
}

// The dot shows from exactly 4000 upwards. This also joins the countdown, because it runs on every
// wallet message and so is where a newly started window is noticed.
void ETripWalletBubble::RefreshDot() {
    const WrapperTripWallet* wallet = Wallet();
    g_Notify->SetActive(wallet && wallet->Score() >= target_1);
    // A window armed since the bubble was shown, by a win that filled the wallet.
    if (wallet && wallet->WindowRunning())
        follow_.Join(WrapperTripWallet::ResetKey(), Bind(&ETripWalletBubble::DoCountTimer));
}

// Without a wallet the tap still sounds, but no popup opens.
void ETripWalletBubble::OnClick() {
    SoundManager::Play(SoundKey::TapButton);
    if (Wallet()) PopupTripWallet::Show();
}

}  // namespace lanehop
