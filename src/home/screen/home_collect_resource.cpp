/*
 * Animates reward icons from where they are to their targets on the home screen. The DoAnim
 * methods start Claim, which locks input, hides the popups and runs CoClaimManyRewards; that
 * staggers one CoClaimOneReward per icon, and each picks its target by reward type. Icons are held
 * through handles and checked again after waits, because they may disappear on the way.
 */
#include "home/screen/home_collect_resource.h"

#include "engine/input/input_lock.h"
#include "home/screen/home_tab_manager.h"
#include "player/config/game_context.h"
#include "player/lives/wrapper_live.h"
#include "toolkit/collect/collect_prefabs.h"
#include "toolkit/collect/ui_collect_effect.h"
#include "toolkit/context/messenger.h"
#include "toolkit/popup/popup_ui_manager.h"

namespace lanehop {
namespace {

constexpr float kFlightSeconds = 0.7f, kAfterglowSeconds = 0.4f;
constexpr float kSparkleScale = 20;

// False for a dead icon and for one without a reward, so Holds<IReward> serves as the test that an
// icon is usable at all.
template <class Kind>
bool Holds(const Handle<UIReward>& icon) {
    return icon && dynamic_cast<Kind*>(icon->RewardData.get());
}

/// The icon may be gone by the end.
Routine FlyInto(Handle<Node> icon, Node& target) {
    // The target's position is read once, at the start; a target that moves during the flight is
    // not followed.
    Tween::Move(icon, target.Position(), kFlightSeconds).Ease(Ease::InBack);
    co_await WaitSeconds(kFlightSeconds);
    // Icons can land 0.1 seconds apart while a punch lasts 0.15, so the previous punch is finished
    // first. Otherwise the next would start from a swollen scale.
    Tween::CompleteAll(target);
    Tween::PunchScale(target, Vec3(0.1f), 0.15f, 3, 0).Ease(Ease::InOutElastic);
    if (icon) icon->SetActive(false);
}

}  // namespace

void HomeCollectResource::DoAnimClaimReward(Icons rewards, Action onComplete) {
    StartRoutine(CoClaimRewardHome(std::move(rewards), std::move(onComplete)));
}

void HomeCollectResource::DoAnimClaimReward(UIReward& reward, Action onComplete) {
    DoAnimClaimReward(Icons{Handle(reward)}, std::move(onComplete));
}

void HomeCollectResource::DoAnimClaimRewardLeaderboard(Icons rewards, Action onComplete) {
    StartRoutine(CoClaimRewardLeaderboard(std::move(rewards), std::move(onComplete)));
}

void HomeCollectResource::DoAnimClaimRewardClone(std::shared_ptr<IReward> reward, Vec3 startPosition,
                                                 Action onComplete) {
    auto& icon = Pool::Named(Pool::kIcon).Spawn<UIReward>(UIReward::Template(), GetNode()).Set(std::move(reward));
    icon.GetNode().SetPosition(startPosition);
    // The pooled icon goes back only after the whole claim has ended, and before the caller's
    // action runs. It is captured as a handle because this runs long after the method has
    // returned.
    DoAnimClaimReward(icon, Bind([clone = Handle<Node>(icon.GetNode()), onComplete] {
                          Pool::Despawn(clone);
                          onComplete();
                      }));
}

Routine HomeCollectResource::Claim(Icons rewards, Action onComplete, bool inLeaderboard) {
    {
        // Released at the end of this block, so input is back on when onComplete runs.
        const InputLock lock;
        // Moved out of their popups before those are hidden, or the icons would fade with them.
        // The handles are not checked here, so callers must pass live icons.
        for (const auto& icon : rewards) icon->GetNode().SetParent(UICollectEffect::Instance().GetNode());
        co_await PopupUIManager::Instance().CoHideAllPopupFadeOut();
        co_await WaitSeconds(0.2f);
        co_await CoClaimManyRewards(rewards, inLeaderboard);
    }
    onComplete();
}

Routine HomeCollectResource::CoClaimManyRewards(Icons rewards, bool inLeaderboard) {
    for (const auto& icon : rewards) {
        // Skipped icons cost no delay, as the pause comes after a start.
        if (!Holds<IReward>(icon) || icon->RewardData->Amount() <= 0) continue;
        StartRoutine(CoClaimOneReward(icon, inLeaderboard));
        co_await WaitSeconds(0.1f);
    }
    // The flights run on their own, so this waits for the last one. Three life icons start at 0,
    // 0.1 and 0.2 seconds; the wait runs from 0.3 to 1.0, past the last landing at about 0.9. Gold
    // gets longer because its branch alone takes 2 seconds.
    co_await WaitSeconds(std::ranges::any_of(rewards, Holds<GoldReward>) ? 2.5f : kFlightSeconds);
}

Routine HomeCollectResource::CoClaimOneReward(Handle<UIReward> reward, bool inLeaderboard) {
    co_await NextFrame();
    // The icon may have gone during the frame just waited.
    if (!Holds<IReward>(reward)) co_return;
    // Shared ownership keeps the reward usable after the flight, even if the icon is gone by then.
    const std::shared_ptr<IReward> claimed = reward->RewardData;
    const Handle<Node> icon = reward->GetNode();
    HomeUI& home = *HomeTabManager::Instance().Home;
    UICollectEffect& effects = UICollectEffect::Instance();
    // Null outside the leaderboard, or when that tab does not exist; the targets below then fall
    // back to the home screen.
    Node* tab = inLeaderboard ? HomeTabManager::Instance().TabOf(HomePage::Leaderboard) : nullptr;
    Tween::Scale(icon, 1.f, kFlightSeconds).Ease(Ease::InBack);

    if (Holds<GoldReward>(reward)) {
        icon->SetActive(false);
        // The counter moves to the balance that already includes the reward. Gold ignores the
        // leaderboard tab.
        home.Gold->ReplaceValue(GameContext::WrapperLevel().Data().gold).DoCollectAnim(icon->Position(), 1);
        co_await WaitSeconds(2);
    } else if (Holds<LiveReward>(reward) || Holds<UnlimitedLiveReward>(reward)) {
        Node& target = tab ? *tab : home.Live->Heart();
        co_await FlyInto(icon, target);
        effects.DoEffectCollect(target, Vec3(0), kSparkleScale);
        // Sent after landing, so that the live bar reloads its number as the icon arrives.
        Messenger::Send<WrapperLive>();
        co_await WaitSeconds(kAfterglowSeconds);
    } else if (PopupUIManager::Instance().AmountPopupShowing() == 0) {
        Node& target = tab ? *tab : *home.BPlay;
        co_await FlyInto(icon, target);
        effects.DoEffectButtonPlay(target);
        RewardExtensions::ApplyBenefit(*claimed);
    } else {
        // A popup is still open over the play button, so the icon bursts where it is instead of
        // flying.
        effects.GetEffectAndPlay(CollectPrefabs::kEffectCollect, nullptr, icon->Position(), kSparkleScale);
        icon->SetActive(false);
        RewardExtensions::ApplyBenefit(*claimed);
        co_await WaitSeconds(kAfterglowSeconds);
    }
}

}  // namespace lanehop
