/*
 * Decides which revive a beaten player is offered, takes the payment and puts the level back into
 * play. Setup has to run at each showing, because it stores the price that the gold button later
 * charges. The ways of paying differ, but they all meet in OnContinue, which raises the attempt's
 * revive count; code before that call and code after it therefore read different counts.
 */
#include "level_ui/lose/ui_button_revival.h"

#include "common_ui/ads/popup_ads.h"
#include "common_ui/button_log.h"
#include "common_ui/feature_hooks.h"
#include "core/board/behavior_parking_lot.h"
#include "core/board/manager_level.h"
#include "core/feedback/manager_compliment.h"
#include "core/feedback/manager_emoji.h"
#include "core/game/manager_win_lose.h"
#include "core/passengers/manager_passenger.h"
#include "level_ui/hud/in_game_ui.h"
#include "level_ui/lose/popup_game_lose.h"
#include "sdk/facade/vocabulary.h"
#include "toolkit/sound/sound_manager.h"

namespace lanehop {
namespace {

/// An attempt's first revive, by how many such the player has had before; 0 is free. The last holds from there on.
constexpr std::array kFirstRevivePrices{0, 500, 1000};
/// Its second, and all later ones.
constexpr std::array kLaterRevivePrices{1400, 1800};

// Clamps at both ends: index 7 into three prices reads the third, and a negative index reads the
// first.
int AtMostLast(const auto& prices, int index) { return prices[std::clamp<int>(index, 0, prices.size() - 1)]; }

// Hands out a reference, so the increment in OnContinue changes the game manager's own counter.
int& RevivalCount() { return GameManager::Instance()->RevivalCount; }
bool HasCompanionRevive() { return FeatureHooks::Instance().freeRevives() > 0; }

}  // namespace

void UIButtonRevival::OnCreated() {
    Element::OnCreated();
    GetNode().Add<ui::Layout>(ui::Layout::Kind::Row, Vec2(24)).FitContent();
    btnAds_ = &kit::Button(GetNode(), "Free(1)", kit::Orange, Bind(&UIButtonRevival::OnContinueByAds))
                   .Named("ReviveAds")
                   .Size(368, 160)
                   .WithIcon(Icon::Video);
    // The holder closes only when the gold was really taken; a player who falls short stays on the
    // popup.
    btnGold_ = &kit::Button(GetNode(), "ReviveGold", kit::Green, Bind([this] {
                                if (OnContinueByGold()) holder_.OnClickBack();
                            }))
                    .Pulsing();
    btnFree_ = &kit::Button(GetNode(), "ReviveFree", kit::Green, Bind([this] {
                                OnContinueFree();
                                holder_.OnClickBack();
                            }))
                    .Pulsing();
}

void UIButtonRevival::Setup() {
    const bool first = RevivalCount() == 0;
    const int earlierFirsts = GameContext::WrapperLevel().Data().revivalTime;
    // On an attempt's first revive, one earlier first revive gives 500. The second revive of an
    // attempt reads index 0 of the later prices, 1400, and from the third on it is 1800.
    const int price =
        first ? AtMostLast(kFirstRevivePrices, earlierFirsts) : AtMostLast(kLaterRevivePrices, RevivalCount() - 1);
    // A companion's revive can waive only the first price of an attempt; later ones cost gold
    // however many are left.
    const bool free = first && (price == 0 || HasCompanionRevive());
    // The ad stands beside a first revive that costs gold. For the campaign's players it shows
    // every time, even next to a free one.
    const bool ads = (first && !free) || GameContext::IsAppsFlyerAdsCampaignID();
    const float width = ads ? 368 : 520;

    priceGoldToRevival_ = price;
    btnAds_->Shown(ads);
    btnFree_->Size(width, 160).Shown(free).SetText(earlierFirsts == 0 ? "Free" : "Free(2)");
    // Free and gold exclude each other, so at most two buttons share the row, and both shrink to
    // the ad button's width when it is there.
    btnGold_->Size(width, 160).Shown(!free).SetText(fmt::format("{} {}", Icon::Gold.Tag(), price));
}

bool UIButtonRevival::OnContinueByGold() {
    WrapperLevel& player = GameContext::WrapperLevel();
    // Having exactly the price is enough: 500 gold buys a revive at 500.
    if (player.Data().gold < priceGoldToRevival_) {
        GoldExtension::NotEnough();
        return false;
    }
    // The count is read before OnContinue raises it, so the first revive is logged as number 0.
    LogButtonClick(fmt::format("Revive by gold {}", RevivalCount()));
    player.SubtractGold(priceGoldToRevival_, fmt::format("{}{}", Why_SourceSink::Revival, RevivalCount()),
                        Where_SourceSink::InGame);
    // The spending has told the gold counter already.
    OnContinue(true);
    // OnContinue has raised the count by now, so a value of 1 means that this was the attempt's
    // first revive.
    if (RevivalCount() <= 1) player.DoCountFirstReviveNotByAds();
    return true;
}

void UIButtonRevival::OnContinueByAds() {
    LogButtonClick("Revive by Ads");
    SoundManager::Play(SoundKey::TapButton);
    LogLumetrix::LogResource(FlowType::Sink, Why_SourceSink::WatchAdsRevival, "Revival", Where_SourceSink::InGame, 1,
                             GameContext::LevelCurrent());
    // The action captures nothing and OnContinue is static, so it does not need these buttons to
    // exist by the time the ad is over.
    const Action revive = Bind([] {
        OnContinue(false);
        GameManager::Get<Manager_Compliment>()->RevokeCompliment();
    });
    // The second action shows the lose popup, even if the ad was chosen from the quit warning.
    PopupAds::ShowReplaceAndOpenAds(revive, Bind([] { PopupGameLose::Show(); }), "Continue by Ads");
}

void UIButtonRevival::OnContinueFree() {
    LogButtonClick("Revive Free");
    SoundManager::Play(SoundKey::TapButton);
    OnContinue(false);
    // A companion's revive is spent first, even where the price was 0 anyway, and the player's own
    // count is then left alone.
    if (HasCompanionRevive()) return FeatureHooks::Instance().useFreeRevive();
    GameContext::WrapperLevel().DoCountFirstReviveNotByAds();
}

void UIButtonRevival::OnContinue(bool openSlot) {
    // A level that has run out of time can still be won while the ad plays.
    if (GameManager::Instance()->GameState == GameState::Win) return;
    SoundManager::Play(SoundKey::BoosterSort);
    GameManager::Get<Manager_WinLose>()->ForceChangeGameState(GameState::Playing);
    GameManager::Get<Manager_Emoji>()->ShowEmojiLooping();
    // Of the three ways, only gold passes openSlot. It opens the first locked lot, and with none
    // left the revive goes ahead without one.
    if (const auto& locked = GameManager::Get<Manager_Level>()->AdsParkingLots; openSlot && !locked.empty())
        locked.front()->OnEnableParkingFromAds();

    Manager_Compliment& compliments = *GameManager::Get<Manager_Compliment>();
    // Pause and resume enclose the sorting, so a return added between them would leave the
    // compliments paused.
    compliments.PauseRevokeCompliment();
    GameManager::Get<Manager_Passenger>()->SortQueueForAllBusOnParking();
    compliments.ResumeRevokeCompliment();
    SoundManager::Instance().ResumeMusic();
    // Counted last, so a call that turned back at a won level does not make the next revive
    // dearer.
    ++RevivalCount();
}

}  // namespace lanehop
