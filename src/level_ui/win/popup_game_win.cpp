/*
 * Runs the end of a won level as a chain of routines and pays its gold. OnShowPopup reveals
 * header, result and sticker in turn, starts the streak bonus and the chest alongside, and then
 * shows the buttons. Next pays the cached gold after an interstitial, the video button pays a
 * multiple of it, and both leave through CollectAndLeave and NextLevel. IsBusy combines the
 * animation flags, isLeaving_ and the chest's state to hold the buttons back. The amount lives in
 * the resource cache, and the streak bonus raises it while the popup is open.
 */
#include "level_ui/win/popup_game_win.h"

#include "ads/ads_manager.h"
#include "common_ui/ads/popup_ads.h"
#include "common_ui/button_log.h"
#include "core/feedback/manager_compliment.h"
#include "core/game/game_manager.h"
#include "core/game/level_hooks.h"
#include "core/game/manager_cache_resource.h"
#include "core/level/load_level_extensions.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "level_ui/hud/in_game_ui.h"
#include "level_ui/notifiers/notifier_in_game_win.h"
#include "level_ui/notifiers/notifier_in_game_win_streak.h"
#include "level_ui/play/popup_play.h"
#include "player/config/remote_config.h"
#include "sdk/facade/vocabulary.h"
#include "toolkit/kit/sparks.h"
#include "toolkit/notify/notify_manager.h"
#include "toolkit/scene/load_scene_manager.h"
#include "toolkit/sound/sound_manager.h"

namespace lanehop {
namespace {

constexpr float kHeaderY = 590, kHeaderEntryY = 310;
constexpr float kButtonX = 264, kButtonY = 395;
constexpr int kAdFactor = 2;
constexpr float kStandAsideSeconds = 0.2f;
/// From this compliment tier on the sticker lands in a shower of stars.
constexpr int kFirstGrandTier = 4;
/// Beside the chest, clear of it, of the ribbon and of the screen's edge at the narrowest shape.
constexpr Vec2 kStickerPlace{355, 165};
constexpr float kStickerWidth = 320, kStickerTurn = -10;

Manager_CacheResource& Cache() { return *Handle(GameManager::Get<Manager_CacheResource>()); }
bool IsX2GoldDay() { return LevelHooks::Instance().isX2GoldDay(); }
bool IsAdsEndGameOn() { return RemoteConfigManager::Config().onoffAdsEndGame != 0; }

}  // namespace

void PopupGameWin::Build(ui::Node& root) {
    groupFade_ = &ui::AddWidget<ui::Group>(root, "Group").Size(ui::kReferenceSize);
    group_ = &groupFade_->GetNode();
    backlight_ = &kit::Halo(*group_, 1500, Rgb(0x6FC3FF, 0.7f)).At(0, 150);
    BuildHeader();

    // The chest gets a holder, so that it can leave for the reward frame and come back to the same place.
    ui::Node& chest = ui::AddNode(*group_, "ChestHolder").At(0, 100);
    uiChest_ = &ui::AddWidget<UIChestEndLevel>(chest, "EndLevelChest");
    ui::Node& gold = kit::Plate(*group_, {400, 130}).At(30, -255);
    buttonClaim_ = &kit::Picture(gold, Icon::GoldPile, 190).Anchor(ui::Left).At(30, 14);
    t_Gold_NoAds = &kit::Label(gold, "", 92).Tint(kit::kGold).Stretch({130, 0, 40, 0});
    timeX2GoldStarterPack_ = &kit::RedDot(gold, "x2").Size(96).Shown(false).GetNode();

    // The offset counts from the claim button's y of 395: the amount at 128 lands at 523, the hint
    // at -122 lands at 273.
    const auto aboveClaim = [&](std::string text, float size, float y) -> ui::Text& {
        return kit::Label(*group_, std::move(text), size).Size(460, 70).Anchor(ui::Bottom).At(-kButtonX, kButtonY + y);
    };
    t_MoreGold = &aboveClaim("", 54, 128).Tint(kit::kGold);
    // The order is fixed: RevealResult unpacks the array by position, and CollectAndLeave hides
    // entries 2 and 3.
    results_ = {&chest, &gold, &aboveClaim("Watch a video", 38, -122).GetNode(), &t_MoreGold->GetNode()};

    const auto button = [&](std::string name, kit::Tone tone, Action onClick) {
        return &kit::Button(*group_, std::move(name), tone, std::move(onClick)).Size(480, 170).Anchor(ui::Bottom);
    };
    b_Ads = &button("Claim", kit::Orange, Bind(&PopupGameWin::OnClickAdsMoreGold))->WithIcon(Icon::Video);
    b_Ads->At(-kButtonX, kButtonY).IconImage()->Named("Icon");
    b_Next = &button("Next", kit::Green, Bind(&PopupGameWin::OnNextLevel))->FontSize(80).Pulsing();

    complimentSticker_ =
        &kit::Picture(*group_, Sprite(), kStickerWidth).Named("Sticker").At(kStickerPlace).Turned(kStickerTurn);
    DeactiveAll();
}

void PopupGameWin::BuildHeader() {
    wellDoneRect_ = &ui::AddNode(*group_, "WellDone");
    for (const float side : {-1.f, 1.f, 0.f}) {
        auto& star =
            kit::Picture(*wellDoneRect_, Icon::Star, side == 0 ? 250 : 190).At(side * 215, side == 0 ? 190 : 150);
        star.Turned(side * -16);
        kit::Pulse(star, 0.05f, side == 0 ? 1.6f : 1.3f);
    }
    kit::Ribbon(*wellDoneRect_, "Well Done!", kit::Green).Size(760, 190).Scaled(1.25f);
    t_Title = &kit::Label(*wellDoneRect_, "", 62).At(0, -140);
    headerFX_ = &ui::AddParticles(*wellDoneRect_, kit::StarBurst(36, 560));
}

PopupGameWin& PopupGameWin::SetupShowTime(float showTime) {
    durationShow = showTime;
    return *this;
}

PopupGameWin& PopupGameWin::DeactiveAll() {
    // Only the group's direct children are switched off; what they hold keeps its own state and
    // returns with them.
    for (Node* piece : group_->Children()) piece->SetActive(false);
    return *this;
}

Routine PopupGameWin::OnShowPopup() {
    isAnimShowPopup_ = true;
    group_->At(0, IsAdsEndGameOn() ? -105 : 0);
    NotifyManager::Instance().GetNotifier<NotifierInGameWin>().UpDirectionConfetti().SetParent(GetNode());
    UpdateTextBonusGold(kAdFactor);
    if (GameContext::sendScreenShot()) LevelHooks::Instance().sendScreenshot(LoadLevelExtensions::levelTextCache());
    // The title shows one less than LevelCurrent, so a current level of 8 reads "Level 7".
    t_Title->SetText(fmt::format("Level {}", GameContext::LevelCurrent() - 1));
    t_Gold_NoAds->SetText(std::to_string(Cache().GoldCollectCache));
    // Must come before the buttons, since IsBusy asks the chest whether it is about to open.
    uiChest_->SetBeginChest();

    co_await RevealHeader();
    co_await RevealResult();
    co_await RevealSticker();
    // Not awaited, so the buttons can come in while the streak and the chest still play. IsBusy
    // refuses taps during the streak and while a chest opens.
    StartRoutine(WinStreakAndUpdateChest());
    isAnimShowPopup_ = false;
    ShowButtons();
}

Routine PopupGameWin::RevealHeader() {
    wellDoneRect_->At(0, 0).Shown(true);
    Tween::Scale(wellDoneRect_, 1.f, 0.45f).From(0.f).Ease(Ease::OutBack);
    Tween::AnchorMoveY(wellDoneRect_, kHeaderEntryY, 0.3f);
    Tween::Scale(backlight_->Shown(true), 1.f, 0.3f).From(0.7f);
    co_await WaitSeconds(1);
    headerFX_->Play();
    // The entry move is over after 0.3 seconds, well before this one. With its delay this one
    // takes 0.8 seconds against a wait of 0.6, so the result starts to appear while the header
    // settles.
    Tween::AnchorMoveY(wellDoneRect_, kHeaderY, 0.6f).Ease(Ease::InOutBack).Delay(0.2f);
    co_await WaitSeconds(0.6f);
}

Routine PopupGameWin::RevealResult() {
    const auto popIn = [](ui::Node& piece, bool shown) {
        Tween::Scale(piece.Shown(shown), 1.f, 0.5f).From(0.f).Ease(Ease::OutBack);
    };
    const auto [chest, gold, hint, moreGold] = results_;
    popIn(*chest, true);
    co_await WaitSeconds(0.2f);
    popIn(*gold, true);
    co_await WaitSeconds(0.2f);
    // The hint and the amount belong to the video offer, which is hidden on a double-gold day. The
    // waits do not change with them, so the reveal takes 0.9 seconds either way.
    popIn(*hint, !IsX2GoldDay() && !IsAdsEndGameOn());
    popIn(*moreGold, !IsX2GoldDay());
    co_await WaitSeconds(0.5f);
}

Routine PopupGameWin::RevealSticker() {
    const Handle compliments = GameManager::Get<Manager_Compliment>();
    if (!compliments->MaxStickerSprite()) co_return;
    co_await WaitSeconds(0.5f);
    complimentSticker_->Scaled(0).SetSprite(compliments->MaxStickerSprite());
    co_await NextFrame();
    // Stuck on in its own place: grown from nothing, it never passes over the chest or the ribbon.
    Tween::PunchRotation(complimentSticker_->GetNode(), {0, 0, 10}, 0.5f, 6);
    co_await Tween::Scale(complimentSticker_->Shown(true).GetNode(), 1.f, 0.35f).From(0.f).Ease(Ease::OutBack);
    // Tier 4 gives a grandeur of 0 and StarBurst(16, 260); tier 6 gives 2 and StarBurst(40, 400).
    // Lower tiers get no burst.
    if (const int grandeur = compliments->MaxLevel() - kFirstGrandTier; grandeur >= 0)
        ui::AddParticles(*complimentSticker_, kit::StarBurst(16 + 12 * grandeur, 260 + 70.f * grandeur)).Play();
}

void PopupGameWin::ShowButtons() {
    const bool doubled = IsX2GoldDay();
    timeX2GoldStarterPack_->SetActive(doubled);
    // On a double-gold day the video button is hidden, and Next takes the middle instead of x 264.
    b_Next->At(doubled ? 0 : kButtonX, kButtonY).Shown(true);
    b_Ads->Shown(!doubled).StartRoutine(WiggleAdIcon());
}

Routine PopupGameWin::WiggleAdIcon() {
    Animator& animator = b_Ads->Face().GetOrAdd<Animator>().Add(PopupAds::AdsClip());
    for (;;) {
        co_await animator.Play(PopupAds::kAdsClip);
        co_await WaitRealSeconds(2);
    }
}

Routine PopupGameWin::WinStreakAndUpdateChest() {
    if (Cache().WinStreakCache > 0) {
        isAnimWinStreak_ = true;
        auto& banner = NotifyManager::Instance().GetNotifier<NotifierInGameWinStreak>();
        banner.GetNode().SetParent(NotifyManager::Instance().GetNode());
        banner.GetNode().SetAsFirstSibling();
        // The callback adds the bonus to the cached gold itself, so both payouts include it. With
        // 40 collected and a bonus of 10, the label goes to 50 and the video offer to 100.
        co_await banner.CoShowWinStreak_Gold(buttonClaim_->GetNode(), Bind([this] {
                                                 Cache().GoldCollectCache += Cache().GoldWinStreakCache;
                                                 t_Gold_NoAds->SetText(std::to_string(Cache().GoldCollectCache));
                                                 UpdateTextBonusGold(kAdFactor);
                                             }));
        isAnimWinStreak_ = false;
    }
    co_await uiChest_->UpdateChest();
    // UpdateChest returns once the reward frame has been asked for, not when the chest is done, so
    // the flag tells whether there is a frame to wait for.
    if (uiChest_->IsInRewardFrame()) co_await StandAsideForTheChest();
}

Routine PopupGameWin::StandAsideForTheChest() {
    // Its buttons and gold lie just above the frame's own Claim, and must not show through the frame's dimming.
    Tween::KillAll(groupFade_);
    Tween::Fade(groupFade_, 0, kStandAsideSeconds);
    co_await WaitUntil([this] { return !uiChest_->IsInRewardFrame(); });
    Tween::Fade(groupFade_, 1, kStandAsideSeconds);
}

void PopupGameWin::UpdateTextBonusGold(float factor) {
    t_MoreGold->SetText(fmt::format("{} {}", Icon::Gold.Tag(), RoundToInt(Cache().GoldCollectCache * factor)));
    b_Ads->SetText(fmt::format("Claim x{}", factor));
}

void PopupGameWin::OnNextLevel() {
    SoundManager::Play(SoundKey::TapButton);
    if (IsBusy()) return;
    // Set before the interstitial, so that neither a second tap nor a pending video offer can pay
    // as well. The same payout serves both callbacks, so the gold is paid whichever of them runs.
    isLeaving_ = true;
    const Action pay = Bind(&PopupGameWin::PayLevelGold);
    AdsManager::Instance().ShowInterstitial(pay, pay, AdsManager::Placement(AdsManager::IntersWhere::CompleteLevel),
                                            PopupPlay::IsShowAds());
}

void PopupGameWin::PayLevelGold() {
    const int gold = Cache().GoldCollectCache, streakGold = Cache().GoldWinStreakCache;
    CollectAndLeave(gold, *b_Next);
    // The cached total already holds the streak bonus, so the base is what remains without it: a
    // total of 50 with a bonus of 10 is added as 40 and 10. This relies on the bonus being 0 when
    // no streak was played.
    GameContext::WrapperLevel().AddGold(gold - streakGold, Why_SourceSink::EndLevel_Base, Where_SourceSink::InGame);
    GameContext::WrapperLevel().AddGold(streakGold, Why_SourceSink::Winstreak, Where_SourceSink::InGame);
    LogButtonClick("Btn_NextLevel");
}

void PopupGameWin::OnClickAdsMoreGold() {
    SoundManager::Play(SoundKey::TapButton);
    if (IsBusy()) return;
    LogButtonClick("Btn_MoreGold");
    After(WaitSeconds(0.5f), [this] {
        // Next may have been tapped during the half second. isLeaving_ is not set here, so a
        // player who gives up on the video can still use Next.
        if (!isLeaving_) PopupAds::ShowAndOpenAds(Bind(&PopupGameWin::PayDoubleGold), {}, "Ads Win Game");
    });
}

void PopupGameWin::PayDoubleGold() {
    // Sets the flag and goes on only if it was clear, so a repeated callback, or one that comes
    // after Next, adds nothing.
    if (std::exchange(isLeaving_, true)) return;
    const int gold = kAdFactor * Cache().GoldCollectCache;
    CollectAndLeave(gold, *b_Ads);
    GameContext::WrapperLevel().AddGold(gold, Why_SourceSink::EndLevel_Ads, Where_SourceSink::InGame);
}

void PopupGameWin::CollectAndLeave(int gold, const Node& from) {
    for (ui::Node* piece : {&b_Ads->GetNode(), &b_Next->GetNode(), results_[2], results_[3]}) piece->SetActive(false);
    InGameUI& hud = InGameUI::Instance();
    hud.ShowBarTop(1, 0);
    // NextLevel is static and waits on the popup manager, so the delay does not depend on this
    // popup's own routines.
    hud.GoldOutGame->MoreValue(gold).DoCollectAnim(from.Position(), 1, [] { NextLevel(0.5f); });
}

void PopupGameWin::NextLevel(float delayTime) {
    PopupUIManager::Instance().After(WaitSeconds(delayTime), [] {
        // With levelToHome at 5, a current level of 6 goes home and one of 5 goes straight on.
        if (GameContext::levelToHome() < GameContext::LevelCurrent())
            return LoadSceneManager::LoadScene(SceneNames::kHome);
        LoadLevelExtensions::GetNextLevelAndChangeScene();
    });
}

}  // namespace lanehop
