/*
 * Builds the level's HUD and keeps it in step with the player's data: title, booster row, ad
 * banner, gold bar, settings and capture tool. OnCreated lays out the pieces and subscribes to
 * messages; OnStart fills in what needs the level's managers. Counters are set from the player's
 * stored amounts and not added to, so rewards have to be booked before they are shown. Floating
 * rewards come from a pool and are listed in lsItemFloat_ until they go back. The shop and other
 * features are reached through FeatureHooks.
 */
#include "level_ui/hud/in_game_ui.h"

#include "ads/ads_manager.h"
#include "common_ui/difficulty_look.h"
#include "common_ui/feature_hooks.h"
#include "common_ui/notices/popup_notify.h"
#include "core/board/manager_level.h"
#include "core/game/game_manager.h"
#include "core/vehicle/behavior_bus.h"
#include "core/vehicle/manager_bus_move.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "level_ui/hud/hide_ui_ux_mkt.h"
#include "level_ui/hud/in_game_setting.h"
#include "level_ui/hud/ui_ads_banner.h"
#include "player/config/game_context.h"
#include "player/player_hooks.h"
#include "toolkit/context/messenger.h"
#include "toolkit/scene/load_scene_manager.h"
#include "toolkit/sound/sound_manager.h"

namespace lanehop {
namespace {

constexpr float kBottomBarHeight = 220, kBottomBarLift = 44, kBannerGap = 24;
/// Up to here a player has too little to lose to be told of a sync.
constexpr int kLastSilentSyncLevel = 5;
// The sign's disc of 104 canvas units comes to about 0.59 in the scene, as 104 * 0.0057 = 0.5928.
constexpr float kSignScale = 0.0057f;

}  // namespace

void InGameUI::OnCreated() {
    GameContext::SetGameProcess(GameProcess::InGame);
    Node& root = GetNode();
    const DifficultyLook look = LookOf(GameContext::WrapperLevel().CurrentDifficulty());
    auto& title =
        ui::AddImage(root, kit::Toned("button", look.tone)).Named("Title").Size(360, 112).Dock(ui::Top).At(0, -30);
    tLevel_ = &kit::Label(title, "", 58, kit::EdgeOf(look.tone)).Stretch({34, 0, 34, 14});
    // Green stands for a level without a special look, so it gets no picture beside the title.
    if (look.tone != kit::Green) kit::Picture(title, look.icon, 104).Anchor(ui::Left).At(-6, 8).Turned(10);

    BuildBottomBar(root);
    adsBanner_ = &ui::AddNode(root, "AdsBanner").Stretch();
    adsBanner_->Add<UIAdsBanner>();
    // Makes room for the banner only once one has loaded. The test covers a banner that arrives
    // after UpdateRemoveAds has hidden its node; the row would otherwise rise above an empty
    // strip. Added before ShowBannerAds below, so that no load is missed.
    AdsManager::Instance().OnLoadedBanner.Add(Bind([this] {
        if (adsBanner_->IsActive()) bottomBar_->At(0, UIAdsBanner::kHeight + kBannerGap);
    }));
    BuildTopBar(root);
    ButtonSetting = &ui::AddWidget<InGameSetting>(root, "InGameSetting").Stretch().Button();
    // What the capture tool hides. The list needs the finished nodes, so it comes after the row
    // and the gear are built.
    const std::vector<Handle<Node>> objHide{title.GetNode(), *boosterBar_, *ButtonSetting};
    uiTestMKT = &ui::AddWidget<HideUIUxMKT>(root, "CaptureTool", objHide).Stretch().Shown(false);

    SoundManager::Instance().PlayMusicBG(GameContext::LevelCurrent());
    Messenger::Subscribe<GoldReward>(Bind(&InGameUI::UpdateGold));
    Messenger::Subscribe<AdsManager::RemoveAdsPack>(Bind(&InGameUI::UpdateRemoveAds));
    Messenger::Subscribe<PlayerDataReplaced>(Bind(&InGameUI::OnUpdateAllData));
    const bool bannerDue = GameContext::LevelCurrent() >= GameContext::GetDataAB(KeyDataConfig::levelShowBanner);
    // For a campaign player neither the level nor a purchased removal of ads is considered.
    if (GameContext::IsAppsFlyerAdsCampaignID() || (bannerDue && !AdsManager::IsRemoveAds()))
        AdsManager::Instance().ShowBannerAds();
}

void InGameUI::BuildBottomBar(Node& root) {
    bottomBar_ =
        &ui::AddNode(root, "BottomBar").Dock(ui::Bottom).At(0, kBottomBarLift).Size(0, kBottomBarHeight).StretchX();
    boosterBar_ = &ui::AddRow(*bottomBar_, 46).Named("Boosters").Dock(ui::Bottom).GetNode();
}

void InGameUI::BuildTopBar(Node& root) {
    uiBarTop_ = &ui::AddGroup(root, "BarTop");
    // Invisible until ShowBarTop is called, as the purchase popups do when they open.
    uiBarTop_->SetAlpha(0);
    ui::Lift(*uiBarTop_, LayerOrder::kOverlayCanvas);
    // Without a shop hook the counter gets an empty action. OnClickShop calls the hook untested,
    // so it relies on this check.
    const Action openShop = FeatureHooks::Instance().openShopInGame ? Action(Bind(&InGameUI::OnClickShop)) : Action();
    auto& gold = kit::Counter(*uiBarTop_, "Gold", Icon::Gold, openShop).Size(290, 88).Dock(ui::TopLeft).At(52, -42);
    GoldOutGame = &gold.GetNode().Add<UIResource>(*gold.icon, *gold.text, SoundName(SoundKey::Coin));
}

void InGameUI::OnStart() {
    tLevel_->SetText(fmt::format("Level {}", GameContext::LevelCurrent()));
    UpdateGold();
    // Called for its effect: it puts the passenger sign on the light pole now and not at the first
    // use.
    CanvasTarget();

    GameManager::Get<Manager_BusMove>()->CallbackGetCarFull.Add([](Behavior_Bus& bus) {
        // The hook works on the canvas, so the bus's place on the board is converted first.
        FeatureHooks::Instance().onVehicleFull(bus.Data.weight, ui::BoardToCanvas(bus.GetNode().Position()));
    });
}

ui::Node& InGameUI::CanvasTarget() {
    // Built at the first call and reused afterwards, so callers may ask as often as they like. The
    // level and its light pole have to exist by then.
    if (!canvasTarget_) {
        canvasTarget_ =
            ui::AddWorldCanvas(GameManager::Get<Manager_Level>()->LightPole->Child(0), {.scale = kSignScale});
        kit::Picture(kit::Picture(*canvasTarget_, kit::Toned("round", kit::Blue), 104), Icon::Passenger, 66).At(0, 5);
    }
    return *canvasTarget_;
}

void InGameUI::SetAmountLeft(int left) {
    if (TextLeft) TextLeft->SetText(std::to_string(left));
}

// From where it stands, so that a popup that replaces another one that showed it too does not make it blink.
void InGameUI::ShowBarTop(float alpha, float delay) {
    // The last call wins. When one popup hides the bar and the next shows it at once, the fade-out
    // is dropped and the bar goes back up from the alpha it had reached.
    Tween::KillAll(uiBarTop_);
    Tween::Fade(uiBarTop_, alpha, 0.1f).Delay(delay);
    // Takes effect at once, even while the fade is still waiting out its delay.
    uiBarTop_->SetBlocksTaps(alpha > 0);
}

void InGameUI::UpdateGold() { GoldOutGame->ReplaceValue(GameContext::WrapperLevel().Data().gold).DoAnim(0.3f); }

void InGameUI::DoCollectGold(const UIReward& reward) {
    ShowBarTop(1, 0);
    // Only reads the stored gold. The reward must already be in the player's data, or the counter
    // would fly to the old amount.
    GoldOutGame->ReplaceValue(GameContext::WrapperLevel().Data().gold)
        .DoCollectAnim(reward.ImageReward->GetNode().Position(), 1);
}

void InGameUI::DoCollectReward(const UIReward& reward, Node& parent) {
    // Unlike DoCollectGold, this grants the reward itself, so a caller must not apply it as well.
    RewardExtensions::ApplyBenefit(*reward.RewardData);
    auto& item = Pool::Named(Pool::kIcon).Spawn<UIReward>(UIReward::Template(), parent).Set(reward.RewardData);
    RewardExtensions::SetPositionFloat(item, reward, {0, 50, 0});
    lsItemFloat_.emplace_back(item);
    StartRoutine(Float(item));
}

Routine InGameUI::Float(Handle<UIReward> item) {
    co_await RewardExtensions::DoFloat(*item, *item->canvasGroup);
    // Taken off the list before it goes back to the pool, so that OnDisabled cannot return the
    // same item again.
    std::erase(lsItemFloat_, item);
    Pool::Despawn(item->GetNode());
}

// Their routines stop with the HUD, so nothing else would bring them back.
void InGameUI::OnDisabled() {
    // The list is emptied before the loop, and handles whose item is gone are skipped.
    for (const Handle<UIReward>& item : std::exchange(lsItemFloat_, {}))
        if (item) Pool::Despawn(item->GetNode());
}

void InGameUI::CollectBooster(BoosterReward::Enum booster, Node& item, Action onArrival) {
    const Handle<UIResource> counter = Booster[static_cast<int>(booster)];
    if (!counter) {
        // A booster without a counter has nowhere to fly to, so the item shrinks away on the spot.
        // The callback still runs, so whoever waits for the arrival goes on.
        Tween::Scale(item, 0.f, 0.5f).Ease(Ease::InBack).OnComplete(std::move(onArrival));
        return;
    }
    // The stored count is read here, so the booster has to be in stock before the call.
    counter->ReplaceValue(GameContext::WrapperLevel().BoosterCount(BoosterReward::StockName(booster)));
    counter->DoCollectAnim(item, std::move(onArrival));
}

void InGameUI::UpdateRemoveAds() {
    // Hiding the node also tells the OnLoadedBanner handler to leave the row alone; the row then
    // drops back to its height without a banner.
    adsBanner_->SetActive(false);
    bottomBar_->At(0, kBottomBarLift);
}

void InGameUI::OnClickRemoveAds() {
    SoundManager::Play(SoundKey::TapButton);
    FeatureHooks::Instance().offerRemoveAds();
}

void InGameUI::OnClickShop() {
    SoundManager::Play(SoundKey::TapButton);
    FeatureHooks::Instance().openShopInGame();
}

void InGameUI::OnUpdateAllData() {
    // Up to and including level 5 the new data is taken without a word, and the level goes on.
    if (GameContext::LevelCurrent() <= kLastSilentSyncLevel) return;
    PopupNotify::Get()
        .SetContent("You have been updated data from the server. Confirm to return to the home screen!")
        .SetConfirmCallback([] {
            LoadSceneManager::LoadScene(SceneNames::kHome);
            SoundManager::Instance().StopMusic();
        })
        .SetAsTopLayer()
        .ShowPopup();
}

}  // namespace lanehop
