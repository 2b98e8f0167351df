// What popups ask of the shop, the live events and the home screen. The app fills these in; each may stay empty.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/base/immortal.h"
#include "engine/base/math.h"
#include "engine/base/signal.h"
#include "engine/routine/routine.h"

namespace lanehop {

class UIReward;
namespace ui {
class Node;
}

/// The level popups that keep room for the shop's carousel of packs.
enum class PackSlotOf { LosePopup, BuyBooster, AddSlot, QuitWarning };

/// The run of wins that earns Super VIP, as the play popup shows it. Implemented by an Object.
class ISuperVipStreak {
public:
    virtual ~ISuperVipStreak() = default;

    virtual bool IsUnlockSuperVIP() const = 0;
    /// Announced, though not yet unlocked.
    virtual bool IsSuperVIPShowing() const = 0;
    virtual int WinStreak() const = 0;
    /// The count that the player saw last; SetLastWinStreak brings it up to date.
    virtual int LastWinStreak() const = 0;
    virtual void SetLastWinStreak() = 0;
    /// True only the first time it is asked.
    virtual bool CanShowTutorial() = 0;
    virtual void ShowTutorial() = 0;
    /// The pack that buys the status, if it is on offer.
    virtual void ShowPack() = 0;
};

/// Sent on the messenger when the Super VIP status has been bought.
struct ReactiveSuperVIP {
    Action afterReactiveSuperVIP;
};

struct FeatureHooks {
    static FeatureHooks& Instance() { return Immortal<FeatureHooks>(); }

    // ---- Shop ----

    /// Opens an offer of gold. See GoldExtension::NotEnough.
    Action offerGold;
    Action openShopInGame, offerRemoveAds;
    /// Puts the offer of lives in the place of the current popup, which returns afterwards.
    Action offerLives;
    /// Set only where the store can restore purchases.
    Action restorePurchase;
    Callback<Handle<ISuperVipStreak>()> superVip;
    /// Whether the level's one-time notice of that status is still due; with `consume` it will not be again.
    Callback<bool(bool consume)> isSuperVipNoticeDue;
    /// The companion offer's free revives.
    Callback<int()> freeRevives;
    Action useFreeRevive;
    /// Whether that offer opens every locked lot at the start of a level.
    Callback<bool()> isFullSlotBonus;
    /// Puts the carousel of packs into a popup's slot, once, as the popup is built; whether it did.
    Callback<bool(ui::Node& slot, PackSlotOf popup)> fillPackSlot;

    // ---- Events ----

    /// The step reached in the last jump, if the player has joined it.
    Callback<std::optional<int>()> lastJumpLevel;
    /// Whether a won level now counts double, and when double points end, in server-clock seconds.
    Callback<bool()> isDoubleTime;
    Callback<std::int64_t()> doubleEndTime;
    /// A vehicle with that many seats has filled, at that point of the canvas.
    Signal<int, Vec3> onVehicleFull;
    /// The player asked to try a lost level again, and to play a level at all.
    Signal<> onTryAgain, onPlayPressed;

    // ---- Home ----

    /// Flies the icons to the home screen's counters.
    Callback<Routine(std::vector<Handle<UIReward>>)> claimManyRewards;
};

namespace GoldExtension {

/// The answer to a price that the player cannot pay: the shop's offer, or a toast while there is none.
void NotEnough();

}  // namespace GoldExtension

}  // namespace lanehop
