// What the player sees once a banner's purchase has been granted: the rewards flying to where they now are, and in a
// level the lot or the sort that they bring. The grant itself happened when the purchase completed.
#include "engine/input/input_lock.h"
#include "home/screen/home_tab_manager.h"
#include "player/lives/wrapper_live.h"
#include "shop/banners/banner_carousels.h"
#include "shop/packs/level_effects.h"
#include "toolkit/collect/ui_collect_effect.h"
#include "toolkit/context/messenger.h"

namespace lanehop {
namespace {

using Widgets = std::vector<Handle<UIReward>>;

// The pause after the last launch outlasts that icon's wait and flight, 1.5 s against 0.5 + 0.7 =
// 1.2 s, so the shop's banner is not withdrawn under an icon still in the air. With three rewards
// after the gold, a shop claim waits 3 x 0.1 + 1.5 = 1.8 s in all.
constexpr float kBetweenIcons = 0.1f, kAfterClaim = 1.5f;
// The flight of an icon to the home screen's tab: it waits, shrinks and flies.
constexpr float kFlightDelay = 0.5f, kFlightScale = 0.7f, kFlightSeconds = 0.7f;

// Also 0 for a widget that is gone or has no data, so one test against 0 lets callers skip all of
// these.
int AmountOf(const Handle<UIReward>& widget) { return widget && widget->RewardData ? widget->RewardData->Amount() : 0; }

/// Where the rewards of a claim in a level float up to: the banner.
Handle<Node> ParentOf(const Handle<BannerBase>& banner) { return banner ? Handle<Node>(banner->GetNode()) : nullptr; }

/// The leaderboard's tab, or the home tab while there is none.
Node* TabTarget() {
    const HomeTabManager* home = HomeTabManager::TryInstance();
    // With no target ShopClaim leaves out the flight, but still keeps its waits and withdraws the
    // banner.
    if (!home) return nullptr;
    Node* tab = home->TabOf(HomePage::Leaderboard);
    return tab ? tab : home->TabOf(HomePage::Home);
}

}  // namespace

// The routine runs on the global host and owns its own list of handles, so it does not lean on the
// banner staying alive. That is why the claims test a handle again after a wait.
void BannerBase::AnimationClaim() {
    Widgets widgets(uiRewards.begin(), uiRewards.end());
    const Handle<BannerBase> self(this);
    switch (bannerFrom_) {
        case BannerFrom::Shop: GlobalHost().StartRoutine(ShopClaim(self, std::move(widgets))); break;
        case BannerFrom::Home: GlobalHost().StartRoutine(HomeClaim(self, std::move(widgets))); break;
        case BannerFrom::PopupBuyBooster:
        case BannerFrom::PopupContinue:
        case BannerFrom::PopupAddSlot: GlobalHost().StartRoutine(InLevelClaim(self, std::move(widgets))); break;
        default: Log::Error("[BannerBase] {} stands in no known place, and shows nothing", kind_.name);
    }
}

Routine BannerBase::ShopClaim(Handle<BannerBase> banner, Widgets widgets) {
    // Lives in the routine's frame: input stays locked through every wait, the branch for a level
    // included, until the routine ends.
    const InputLock lock;
    if (GameContext::GameProcess() == GameProcess::InGame) {
        co_await NextFrame();
        co_await ShopInLevelClaim(banner, std::move(widgets));
        co_return;
    }
    const ShopGoldCounter& shop = ShopGoldCounter::Instance();
    if (shop.doImmediatelyGold) shop.doImmediatelyGold();
    Messenger::Send<GoldReward>();
    Messenger::Send<SlotReward>();
    Messenger::Send<WrapperLive>();
    // Place 0 is treated as the gold: it goes to the shop's counter, or floats up with the gold
    // icon when doCollectGold is not set. The loop below therefore starts at 1.
    if (AmountOf(widgets.at(0)) > 0) {
        const Vec3 start = widgets[0]->GetNode().Position();
        if (shop.doCollectGold) {
            shop.doCollectGold(start);
        } else {
            UICollectEffect::Instance().DoFloatAmount(start, widgets[0]->TextAmount->GetText(), Icon::Gold);
        }
    }
    for (std::size_t i = 1; i < widgets.size(); ++i) {
        if (AmountOf(widgets[i]) <= 0) continue;
        // Read before the wait, while the widget is known to be there; afterwards its handle is
        // tested again.
        const std::string text = RewardExtensions::BannerText(*widgets[i]->RewardData);
        co_await WaitSeconds(kBetweenIcons);
        if (Node* tab = TabTarget(); tab && widgets[i])
            UICollectEffect::Instance().DoCollect(*widgets[i]->ImageReward, *tab, text, {}, kFlightDelay, kFlightScale,
                                                  kFlightSeconds);
    }
    co_await WaitSeconds(kAfterClaim);
    if (banner) banner->Withdraw(false);
}

Routine BannerBase::ShopInLevelClaim(Handle<BannerBase> banner, Widgets widgets) {
    // The handle is tested when the action runs, not when it is bound. Withdraw gets false even in
    // a level, because this banner belongs to the shop's list and not to a level carousel.
    const Action withdraw = GlobalHost().Bind([banner] {
        if (banner) banner->Withdraw(false);
    });
    co_await PackLevelEffects::InLevelClaim(std::move(widgets), ParentOf(banner), withdraw, false, true);
}

Routine BannerBase::HomeClaim(Handle<BannerBase> banner, Widgets widgets) {
    const InputLock lock;
    for (const Handle<UIReward>& widget : widgets) {
        if (AmountOf(widget) <= 0) continue;
        if (banner && banner->animClaimHome_) banner->animClaimHome_(*widget);
        co_await WaitSeconds(kBetweenIcons);
    }
    co_await WaitSeconds(kAfterClaim);
    if (banner) banner->Withdraw(false);
}

Routine BannerBase::InLevelClaim(Handle<BannerBase> banner, Widgets widgets) {
    // Keeps the carousel from scrolling on while the rewards leave the banner. Withdraw starts it
    // again when the pack goes.
    if (RandomBannerController* carousel = banner ? RandomBannerController::Of(banner->GetNode()) : nullptr)
        carousel->StopAutoScroll();
    const bool revival = banner && banner->kind_.bonusRevival;
    const Action withdraw = GlobalHost().Bind([banner] {
        if (banner) banner->Withdraw(true);
    });
    co_await PackLevelEffects::InLevelClaim(std::move(widgets), ParentOf(banner), withdraw, revival);
}

bool BannerBase::Withdraw(bool inLevel) {
    // Only a limited pack whose condition answers true is withdrawn; a pack without a condition
    // stays, and the caller gets false.
    if (kind_.unlimited || !kind_.conditionLimited || !kind_.conditionLimited()) return false;
    wrapper_ = nullptr;
    // The order counts. The list's UpdateBannerActive hides what the registry no longer holds, so
    // the removal comes first; RefreshSlider makes carousels count active banners, so this one is
    // hidden before it is sent.
    GameDataCenter::Remove(kind_.wrapper);
    RandomBannerController* carousel = inLevel ? RandomBannerController::Of(GetNode()) : nullptr;
    if (!inLevel) {
        if (MyBannerController* list = MyBannerController::TryInstance()) list->UpdateBannerActive();
    } else if (carousel) {
        carousel->UpdateBannerActive();
    }
    GetNode().SetActive(false);
    Messenger::Send<SliderExtension::RefreshSlider>();
    if (carousel) carousel->StartAutoScroll();
    return true;
}

}  // namespace lanehop
