// What a pack bought inside a level does to the level itself, once the player has seen the purchase succeed: a bought
// slot opens a lot, a revival pack sorts the queue and puts the level back into play. The rewards themselves are
// granted when the purchase completes; this only acts on the board that is there to see it.
#pragma once

#include <vector>

#include "common_ui/rewards/ui_reward.h"
#include "shop/packs/pack_purchase.h"

namespace lanehop::PackLevelEffects {

/// Called by a granter just before it grants: what the claim that follows needs to know of the level as it stood.
void NoteBeforeGrant();
/// Whether a bonus slot was running when the last pack was granted. A granted slot makes one run, so only this tells
/// whether the purchase is what started it.
bool SlotRanBeforeGrant();

/// The granter of a pack sold in levels: notes the level as it stood, then grants the rows and counts the purchase.
template <class W>
void GrantInLevel(const PurchaseRequest& paid) {
    NoteBeforeGrant();
    PackPurchase::Grant<W>(paid);
}

/// The first locked lot of the level opens, and a lost level is in play again. With no locked lot left, nothing
/// changes at all.
void BonusSlot();
/// Sorts the waiting passengers toward the parked vehicles, and play resumes.
void BonusSort();
/// Every popup closes while the passengers are sorted, a frame later.
Routine BonusRevival();

/// The in-level claim of a pack: input off; each reward in turn, gold to the HUD's counter and the others floating up
/// from where they stand into `parent`, which lays out nothing; a slot opens a lot unless one ran before the grant.
/// Then `withdraw` takes a pack that this purchase has used up off sale, and, with `revival`, the level is revived. Run
/// it on a host that outlives the popup.
Routine InLevelClaim(std::vector<Handle<UIReward>> widgets, Handle<Node> parent, Action withdraw, bool revival);

}  // namespace lanehop::PackLevelEffects
