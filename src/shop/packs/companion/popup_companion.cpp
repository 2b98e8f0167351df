/*
 * Sells the companion at a level's start and passes on the player's answer. Each showing takes the
 * product for the current price step from the wrapper, and the pay button buys that same product.
 * A refusal goes to NotBuy; after a purchase OnBought flies the lives to the HUD, drops the rest
 * of the start-level queue and opens this level's lots through the success notice's callback.
 */
#include "shop/packs/companion/popup_companion.h"

#include "common_ui/flow/queue_action_show.h"
#include "common_ui/store/iap_manager.h"
#include "core/board/dimensions.h"
#include "level_ui/hud/in_game_ui.h"
#include "level_ui/notifiers/notifier_in_game_booster.h"
#include "player/config/ab_testing_data.h"
#include "sdk/facade/vocabulary.h"
#include "shop/packs/companion/companion.h"
#include "toolkit/sound/sound_manager.h"

namespace lanehop {
namespace {

constexpr float kPictureHeight = 320;
constexpr Vec2 kPictureSize{560, 310};

WrapperCompanion* Companion() { return GameDataCenter::Get<WrapperCompanion>(); }

/// What the charges are worth in gold: a level's locked lots bought one by one, and a revive at its price.
std::vector<OfferTile> ChargeTiles() {
    // Level starts times locked lots times the gold price of a slot: with 3 lots at 100 gold, it
    // would be 10 * 3 * 100 = 3000. The price is read from the test data, so the tile follows
    // whatever the player is charged there.
    const int lots = WrapperCompanion::kFull3SlotPerPurchase * Board::kLockedLots *
                     ABTestingData::GetABTestingData(ABDataType::slot);
    const int revives = WrapperCompanion::kFreeRevivePerPurchase * ABTestingData::GetABTestingData(ABDataType::revival);
    return {{Icon::Slot, fmt::format("x{}", WrapperCompanion::kFull3SlotPerPurchase), lots},
            {Icon::Retry, fmt::format("x{}", WrapperCompanion::kFreeRevivePerPurchase), revives}};
}

}  // namespace

void PopupCompanion::Build(ui::Node& root) {
    auto& panel = kit::Panel(root, "Your Companion", {.onClose = Bind(&PopupCompanion::OnClickBack)});
    kit::Showcase(panel, Sprite("popups/companion"), kPictureHeight).Size(kPictureSize);
    kit::Body(panel, fmt::format("Stuck here? Your companion opens every extra lot for your next {} levels!",
                                 WrapperCompanion::kFull3SlotPerPurchase));
    offer_ = &ui::AddWidget<PackOfferView>(panel, "Offer", Bind(&PopupCompanion::OnClickBuy));
}

Routine PopupCompanion::OnShowPopup() {
    // Asked anew at each showing, since a purchase in between moves the price step.
    if (const WrapperCompanion* companion = Companion()) productID = companion->GetKeyPrice();
    offer_->SetPack({productID, {std::make_shared<UnlimitedLiveReward>(WrapperCompanion::RewardLiveUnlimited())}},
                    ChargeTiles());
    co_return;
}

void PopupCompanion::OnClickBack() {
    // Once the popup is no longer showing, another press must not restart the week's pause or send
    // the record again.
    if (!IsShowing()) return;
    if (WrapperCompanion* companion = Companion()) companion->NotBuy();
    BasePopup::OnClickBack();
}

void PopupCompanion::OnBackKey() {
    // While the store is asked, the key belongs to its sheet.
    if (!IAPManager::Instance().IsBuying()) OnClickBack();
}

void PopupCompanion::OnClickBuy() {
    SoundManager::Play(SoundKey::TapButton);
    IAPManager::Instance().BuyProduct({productID, Where_SourceSink::Event, Why_SourceSink::Companion, ""},
                                      Bind(&PopupCompanion::OnBought));
}

void PopupCompanion::OnBought() {
    // The unlimited lives are the one reward in the pack that OnShowPopup sets, so the front
    // widget is theirs; the charges are plain tiles. They have to fly before the notice below
    // replaces this popup.
    const auto lives = offer_->RewardWidgets();
    if (InGameUI* hud = InGameUI::TryInstance(); hud && !lives.empty() && lives.front())
        hud->DoCollectReward(*lives.front(), PopupUIManager::Instance().StackPopupTrans());
    // The rest of the level's opening does not come: the purchase has given this level its lots.
    if (QueueActionShow* queue = QueueActionShow::TryInstance()) queue->Abandon();
    // The notice takes this popup's place, so the callback captures nothing of it, and the routine
    // runs on the global host instead.
    IAPManager::ShowSuccessReplace([] {
        if (NotifyManager* notifiers = NotifyManager::TryInstance())
            GlobalHost().StartRoutine(notifiers->GetNotifier<NotifierInGameBooster>().DoBonusTripleSlot());
    });
}

}  // namespace lanehop
