/*
 * Plays one shared chest animation for two rewards: gold by the length of the streak, or the
 * shuffle of a full one. The public routines only choose the streak, the picture and the target,
 * and CoBaseAnimWinStreak does the rest. It runs the caller's action when the reward lands, which
 * is before the chest has left.
 */
#include "level_ui/notifiers/notifier_in_game_win_streak.h"

#include "core/game/game_manager.h"
#include "core/game/manager_cache_resource.h"
#include "engine/ui/canvas.h"
#include "player/progress/wrapper_level.h"
#include "toolkit/collect/ui_collect_effect.h"
#include "toolkit/extensions/tween_extension.h"
#include "toolkit/kit/kit.h"

namespace lanehop {
namespace {

constexpr Vec3 kSwoop{0, -400, 0};
constexpr float kFlightSeconds = 0.4f, kBeatSeconds = 0.6f;

}  // namespace

void NotifierInGameWinStreak::OnCreated() {
    Element::OnCreated();
    // Copied once on creation, so the gold goes by this value even if the cache changes later.
    cacheWinStreak_ = GameManager::Get<Manager_CacheResource>()->WinStreakCache;
    ui::Lift(GetNode(), LayerOrder::kOverlayCanvas);  // it also plays over the win popup
    chest_ = &ChestView::AddTo(GetNode(), 460);
    kit::Halo(*chest_, 900).GetNode().SetAsFirstSibling();
    kit::Label(*chest_, "Win Streak!", 76, kit::EdgeOf(kit::Orange)).Tint(kit::kGold).At(0, -250);
    reward_ = &kit::Picture(GetNode(), Sprite(), 240).Shown(false);
}

Routine NotifierInGameWinStreak::CoShowWinStreak_Gold(Node& target, Action onArrival) {
    if (cacheWinStreak_ < 1 || cacheWinStreak_ > WrapperLevel::kMaxWinStreak) return {};
    return CoBaseAnimWinStreak(cacheWinStreak_, cacheWinStreak_ == 1 ? Icon::Gold : Icon::GoldPile, target,
                               std::move(onArrival));
}

Routine NotifierInGameWinStreak::CoShowWinStreak_3_Booster(Node& target, Action onArrival) {
    return CoBaseAnimWinStreak(WrapperLevel::kMaxWinStreak, Icon::Shuffle, target, std::move(onArrival));
}

Routine NotifierInGameWinStreak::CoBaseAnimWinStreak(int streak, Sprite reward, Node& target, Action onArrival) {
    const float width = ui::CanvasSize().x;
    Animator& clips = chest_->Clips();
    ui::Node& picture = reward_->GetNode();
    co_await WaitSeconds(0.5f);

    GetNode().SetActive(true);
    clips.SetSkin(ChestView::StreakSkin(streak));
    clips.Play("idle_close");
    // Not awaited: the flight takes 0.4 seconds and the wait below 0.6, which leaves the chest at
    // rest for 0.2 seconds before it opens.
    DoLocalMoveBezier(chest_->At(-width, 0).GetNode(), Vec3(0), kSwoop, kFlightSeconds);
    co_await WaitSeconds(kBeatSeconds);

    clips.Play("open");
    reward_->SetSprite(reward);
    // The picture grows from 0.48 to 0.58 seconds, just inside the wait of 0.6, so this tween is
    // over before the next one scales the same node.
    Tween::Scale(picture.At(0, 130).Shown(true), 1.f, 0.1f).From(0.f).Delay(kBeatSeconds - 0.12f);
    co_await WaitSeconds(kBeatSeconds);

    Tween::Scale(picture, 0.7f, 0.3f);
    // Awaited, so that the punch and `onArrival` come only once the picture is at the target. The
    // target is held by reference across all the waits and has to outlive them.
    co_await DoMoveBezier(picture, target.Position(), kRight * 250.f, kFlightSeconds);
    Tween::PunchScale(target, Vec3(0.1f), 0.15f, 3, 0).Ease(Ease::InOutElastic);
    onArrival();
    UICollectEffect::Instance().DoEffectCollect(target, Vec3(0), 35);
    picture.SetActive(false);
    clips.Play("close");
    co_await WaitSeconds(kBeatSeconds);

    co_await DoLocalMoveBezier(chest_->GetNode(), {width, 0, 0}, kSwoop, kFlightSeconds);
    GetNode().SetActive(false);
}

}  // namespace lanehop
