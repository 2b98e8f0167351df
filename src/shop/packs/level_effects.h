// What a pack bought inside a level does to the level itself, once the player has seen the purchase succeed: a bought
// slot opens a lot, a revival sorts the queue and puts the level back into play. The rewards themselves are granted
// when the purchase completes (`PackPurchase::Grant`, which notes what stood before); this only acts on the board that
// is there to see it, for a pack's own popup and for a banner in a level alike.
#pragma once

#include <vector>

#include "common_ui/rewards/ui_reward.h"
#include "engine/base/callback.h"

namespace lanehop::PackLevelEffects {

/// The first locked lot of the level opens, and a lost level is in play again; whether that brought it back. With no
/// locked lot left, nothing changes at all.
bool BonusSlot();
/// Sorts the waiting passengers toward the parked vehicles, and play resumes.
void BonusSort();
/// Every popup closes while the passengers are sorted, a frame later.
Routine BonusRevival();

/// The in-level claim of a pack: input off; each reward in turn, gold to the HUD's counter and the others floating up
/// from where they stand into `parent`, which lays out nothing; a slot opens a lot unless one ran before the grant.
/// Only rewards of some amount fly, and gold of none too with `anyGold`; with `boostersToButtons` a booster flies into
/// its button on the HUD instead, which also shows when the popup has already been replaced. Then `withdraw` takes a
/// pack that this purchase has used up off sale, and with `revival` the level is revived; without, a level that the
/// slot brought back loses the popups that stood over the loss. Run it on a host that outlives the popup.
Routine InLevelClaim(std::vector<Handle<UIReward>> widgets, Handle<Node> parent, Action withdraw, bool revival,
                     bool anyGold = false, bool boostersToButtons = false);

}  // namespace lanehop::PackLevelEffects
