// All that the board asks of the HUD, the banners and the popups. As it stands it shows nothing and lets play go on,
// so a board is playable with no interface at all.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace lanehop {

class Behavior_ParkingLot;

class LevelPresenter : public Component {
public:
    // ---- The start of a level, in this order ----

    /// The managers exist, the board does not: create the start-of-level entries.
    virtual void OnLevelInitialized() {}
    /// Fetch the banners that a level starts with.
    virtual void OnBoardBuilt() {}
    /// A frame later: set up the HUD.
    virtual void OnStart() {}
    /// The camera is fitted and the mechanics are loaded. Now or later, Manager_Level::OpenBoard has to be run;
    /// the default starts it at once.
    virtual void OnLevelShown();
    /// In place of the last two when the editor takes the scene over.
    virtual void HideHud() {}

    // ---- Passengers ----

    virtual void SetAmountLeft(int /*passengers*/) {}

    // ---- Locked lots ----

    /// Whether a slot badge is in flight.
    virtual bool IsDoingSlot() const { return false; }
    /// Whether the slot booster has an owned use or its free first one.
    virtual bool HasSlotBooster() const { return false; }
    virtual void ShowSlotBoosterPopup() {}
    virtual void ShowAddSlotPopup() {}
    /// Flies the slot badge to the lot and calls its OnEnableParkingFromAds.
    virtual Routine DoBonusSlot(Behavior_ParkingLot& lot);

    // ---- The end of a level ----

    /// Ends when the banner has played and stands under the popup stack.
    virtual Routine ShowWinBanner() { return {}; }
    /// With `replace`, in the place of the review prompt.
    virtual void ShowWinPopup(bool /*replace*/) {}
    /// `onLeave` is run however the player leaves the prompt.
    virtual void ShowReviewPrompt(Action onLeave, std::string /*thanks*/, bool /*lastChance*/) { onLeave(); }
    /// Ends when the banner has gone.
    virtual Routine ShowOutOfSpaceBanner(std::string /*text*/) { return {}; }
    virtual void ShowLosePopup() {}
};

}  // namespace lanehop
