/*
 * Fills three hook slots with the home screen's and the lives popups' answers, so that the layers
 * below can call them without including their headers.
 */
#include "app/home_wiring.h"

#include "common_ui/feature_hooks.h"
#include "common_ui/flow/queue_action_show.h"
#include "home/lives/popup_buy_live.h"
#include "home/lives/popup_unlock_live.h"
#include "home/screen/home_tab_manager.h"
#include "player/player_hooks.h"

namespace lanehop {

void WireHome() {
    PlayerHooks::Instance().showLivesIntro = [] {
        PopupUnlockLive::Get().SetOnBack(&QueueActionShow::HandOver).ShowPopup();
    };

    FeatureHooks& features = FeatureHooks::Instance();
    features.offerLives = [] { PopupBuyLive::ShowReplace(true); };
    features.claimManyRewards = [](HomeCollectResource::Icons icons) {
        const auto* home = HomeTabManager::TryInstance();
        // With no home screen, the caller gets an empty Routine in place of a claim.
        return home ? home->HomeCollectResource->CoClaimManyRewards(std::move(icons), false) : Routine();
    };
}

}  // namespace lanehop
