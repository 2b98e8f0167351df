// What the player sees once a banner's purchase has been granted: the rewards flying to where they now are, and in a
// level the lot or the sort that they bring. The grant itself happened when the purchase completed.
#include "core/board/behavior_parking_lot.h"
#include "core/board/manager_level.h"
#include "core/feedback/manager_emoji.h"
#include "core/game/game_manager.h"
#include "core/game/manager_win_lose.h"
#include "core/passengers/manager_passenger.h"
#include "engine/input/input_lock.h"
#include "home/screen/home_tab_manager.h"
#include "level_ui/hud/in_game_ui.h"
#include "player/lives/wrapper_live.h"
#include "shop/banners/banner_carousels.h"
#include "shop/packs/pack_purchase.h"
#include "toolkit/collect/ui_collect_effect.h"
#include "toolkit/context/messenger.h"
#include "toolkit/popup/popup_ui_manager.h"
#include "toolkit/sound/sound_manager.h"

namespace lanehop {
namespace {

using Widgets = std::vector<Handle<UIReward>>;

constexpr float kBetweenIcons = 0.1f, kBetweenInLevel = 0.15f, kAfterClaim = 1.5f;
// The flight of an icon to the home screen's tab: it waits, shrinks and flies.
constexpr float kFlightDelay = 0.5f, kFlightScale = 0.7f, kFlightSeconds = 0.7f;

bool Holds(const Handle<UIReward>& widget) { return widget && widget->RewardData; }
int AmountOf(const Handle<UIReward>& widget) { return Holds(widget) ? widget->RewardData->Amount() : 0; }

template <class Kind>
bool Is(const Handle<UIReward>& widget) {
    return Holds(widget) && dynamic_cast<const Kind*>(widget->RewardData.get());
}

/// The leaderboard's tab, or the home tab while there is none.
Node* TabTarget() {
    const HomeTabManager* home = HomeTabManager::TryInstance();
    if (!home) return nullptr;
    Node* tab = home->TabOf(HomePage::Leaderboard);
    return tab ? tab : home->TabOf(HomePage::Home);
}

/// The first of the level's locked lots opens, and a lost level is in play again. With none left, nothing changes.
/// Whether it brought a lost level back.
bool OpenBonusSlot() {
    if (!GameManager::Instance()) return false;
    const auto& locked = GameManager::Get<Manager_Level>()->AdsParkingLots;
    if (locked.empty()) return false;
    locked.front()->OnEnableParkingFromAds();
    if (GameManager::Instance()->GameState == GameState::Playing) return false;
    GameManager::Get<Manager_WinLose>()->ForceChangeGameState(GameState::Playing);
    return true;
}

void BonusSort() {
    if (!GameManager::Instance()) return;
    SoundManager::Play(SoundKey::BoosterSort);
    GameManager::Get<Manager_Emoji>()->ShowEmojiLooping();
    GameManager::Get<Manager_Passenger>()->SortQueueForSpecificalBus();
    SoundManager::Instance().ResumeMusic();
    if (GameManager::Instance()->GameState != GameState::Playing)
        GameManager::Get<Manager_WinLose>()->ForceChangeGameState(GameState::Playing);
}

/// A lost level that a purchase has brought back is played on: the popups that stood over the loss go.
void CloseThePopups() {
    if (auto* popups = PopupUIManager::TryInstance()) popups->HideAllPopup();
}

/// The passengers are sorted toward the parked vehicles while every popup closes.
Routine BonusRevival() {
    co_await NextFrame();
    GlobalHost().After(NextFrame(), &BonusSort);
    CloseThePopups();
}

/// The widgets of a claim in level, one after another: gold to the HUD's counter, others float up, a slot opens a
/// lot unless one was running before the grant. `resumed` is set if that brought a lost level back.
Routine ShowInLevel(Handle<BannerBase> banner, Widgets widgets, bool goldOnlyWithAmount, bool* resumed) {
    const bool slotWasRunning = PackPurchase::StateBeforeLastGrant().bonusSlot;
    for (const Handle<UIReward>& widget : widgets) {
        if (!Holds(widget)) continue;
        InGameUI* hud = InGameUI::TryInstance();
        if (Is<GoldReward>(widget)) {
            if (hud && (!goldOnlyWithAmount || AmountOf(widget) > 0)) hud->DoCollectGold(*widget);
        } else if (AmountOf(widget) > 0 && hud && banner) {
            hud->DoCollectReward(*widget, *banner);
        }
        const bool slot = Is<SlotReward>(widget);
        if (slot && !slotWasRunning && OpenBonusSlot()) *resumed = true;
        if (slot && slotWasRunning) continue;
        co_await WaitSeconds(kBetweenInLevel);
    }
}

}  // namespace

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
    bool resumed = false;
    {
        const InputLock lock;
        co_await ShowInLevel(banner, std::move(widgets), false, &resumed);
        co_await WaitSeconds(kAfterClaim);
        if (banner) banner->Withdraw(false);
    }
    if (resumed) CloseThePopups();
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
    const bool revival = banner && banner->kind_.bonusRevival;
    bool resumed = false;
    {
        const InputLock lock;
        if (RandomBannerController* carousel = banner ? RandomBannerController::Of(banner->GetNode()) : nullptr)
            carousel->StopAutoScroll();
        co_await ShowInLevel(banner, std::move(widgets), true, &resumed);
        co_await WaitSeconds(kAfterClaim);
        if (banner) banner->Withdraw(true);
    }
    if (revival) {
        co_await BonusRevival();
    } else if (resumed) {
        CloseThePopups();
    }
}

bool BannerBase::Withdraw(bool inLevel) {
    if (kind_.unlimited || !kind_.conditionLimited || !kind_.conditionLimited()) return false;
    wrapper_ = nullptr;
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
