/*
 * Builds one of two looks for the loading screen and moves it as the load advances. A static flag,
 * cleared when the first instance is destroyed, makes the choice. Both looks sit in one group
 * whose alpha SetFade drives. From then on the pointers tell them apart: bar_ is set only with the
 * title and curtain_ only with the curtain, so the overridden loading steps test them before use.
 */
#include "app/start/p_loading_scene.h"

#include "app/start/title_backdrop.h"
#include "core/level/load_level_extensions.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "player/config/game_context.h"
#include "player/config/remote_config.h"
#include "player/player_hooks.h"
#include "toolkit/context/messenger.h"
#include "toolkit/scene/load_scene_manager.h"

namespace lanehop {
namespace {

constexpr float kBarWidth = 666, kFxStartX = -340;
constexpr float kCurtainSeconds = 0.8f;

/// In the order of the station's themes.
constexpr struct {
    const char* picture;
    Color top, bottom;
} kCurtains[] = {{"🏙️", Rgb(0x2E9BF5), Rgb(0x8FD8FF)},
                 {"🏖️", Rgb(0x12B5D6), Rgb(0xFFE7A8)},
                 {"🌳", Rgb(0x3DB54A), Rgb(0xC6F08F)},
                 {"⛄", Rgb(0x5B8FE6), Rgb(0xDCEBFF)},
                 {"🎡", Rgb(0x9A5CF0), Rgb(0xFFB8DC)}};

}  // namespace

void UILoadingBarProgress::OnCreated() {
    Element::OnCreated();
    bar_ = &kit::ProgressBar(GetNode()).Size(kBarWidth + 14, 68);
    bar_->SetText("Loading...");
    fxLoading_ = &kit::Picture(GetNode(), Icon::Car, 170);
    SetProgress(0);
}

void UILoadingBarProgress::SetProgress(float value) {
    bar_->SetValue(value);
    // The car travels with the end of the bar: x is -340 at 0, -7 at 0.5 and 326 at 1.
    fxLoading_->At(kFxStartX + kBarWidth * value, 92);
}

void PLoadingScene::OnCreated() {
    if (Destination() == SceneNames::kGame) LoadLevelExtensions::CacheLevelText();
    Messenger::Subscribe<PlayerDataReplaced>(Bind([] { LoadLevelExtensions::GetNextLevelWhenSyncFromServer(); }));

    ui::Node& canvas = ui::AddCanvas(GetNode(), LayerOrder::kLoading);
    ui::AddWidget<ui::PointerArea>(canvas, "Loading").Stretch();
    group_ = &ui::AddGroup(canvas);
    // The group starts invisible and appears as SetFade raises its alpha.
    group_->SetAlpha(0);
    firstTime_ ? BuildTitle() : BuildCurtain();
}

void PLoadingScene::BuildTitle() {
    progressInterpolationSpeed = 0.7f;
    exitFadeDuration = 1;
    ui::Node& title = AddTitleBackdrop(*group_);
    ui::Node& logo = ui::AddImage(title, "title/logo").At(0, 330);
    // With From() the given height is where the move starts, and the place set above is where it
    // ends, so the logo drops in from the top.
    Tween::LocalMoveY(logo, ui::CanvasSize().y, 0.3f).From().Delay(0.8f).Ease(Ease::OutBack).Unscaled();
    bar_ = &ui::AddWidget<UILoadingBarProgress>(title, "Bar").Anchor(ui::Bottom).At(0, 105);
}

void PLoadingScene::BuildCurtain() {
    progressInterpolationSpeed = 10;
    exitFadeDuration = 0.5f;
    const bool themed = RemoteConfigManager::Config().testChangeTheme == 1;
    // The remainder makes the looks repeat: level 7 of five looks gives index 2, the tree. With
    // the theme setting off it is index 0 at any level.
    const auto& look = kCurtains[themed ? GameContext::LevelCurrent() % std::size(kCurtains) : 0];

    curtain_ = &ui::AddImage(*group_, kWhite).Gradient(look.top, look.bottom).Named("Curtain").GetNode();
    kit::Halo(*curtain_, 1000, kWhite).At(0, 120);
    kit::Picture(*curtain_, Sprite("kit/circle"), 440).At(0, 120).Tint(kit::kCream);
    kit::Bob(kit::Picture(*curtain_, Sprite::Emoji(look.picture), 270).At(0, 120));
    kit::Label(*curtain_, "Loading...", 76).At(0, -210);
    // A level is simply covered; elsewhere the curtain is drawn across once the fade is done.
    if (Origin() != SceneNames::kGame) curtain_->At(-ui::CanvasSize().x, 0);
}

void PLoadingScene::SetProgress(float progress) {
    if (bar_) bar_->SetProgress(progress);
}

Routine PLoadingScene::EntryFade() {
    co_await AdditiveLoadingManager::EntryFade();
    // This must be the same test that BuildCurtain uses to place the curtain one canvas width to
    // the left. If the two differed, the curtain could stay out of view. Coming from a level it
    // already stands at 0 and simply fades in with the group.
    if (curtain_ && Origin() != SceneNames::kGame) co_await SlideCurtain(0, Ease::OutQuart);
}

Routine PLoadingScene::ExitFade() {
    // Out of the fading group: the curtain is drawn aside instead.
    if (curtain_) curtain_->SetParent(*group_->GetNode().Parent());
    // The curtain has left the group by now, so this fade does not touch it. It covers the screen
    // until the slide to the right begins.
    co_await AdditiveLoadingManager::ExitFade();
    if (curtain_) co_await SlideCurtain(ui::CanvasSize().x, Ease::InOutQuart);
}

Routine PLoadingScene::SlideCurtain(float toX, Ease ease) {
    // Needs a curtain: both callers test curtain_ first.
    co_await Tween::AnchorMoveX(curtain_, toX, kCurtainSeconds).Ease(ease).Unscaled();
}

}  // namespace lanehop
