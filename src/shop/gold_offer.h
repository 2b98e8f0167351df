// Where a player who is short of gold is sent: out of a level to the shop page; in a level to the starter pack while
// it is on offer, and otherwise to the level's shop.
#pragma once

#include "engine/base/callback.h"

namespace lanehop::GoldOffer {

/// The starter pack fills it in: shows its popup and answers true, or answers false while it is not on offer.
Callback<bool()>& StarterPackInLevel();

/// GoldExtension::NotEnough, once the app has wired it.
void NotEnough();

}  // namespace lanehop::GoldOffer
