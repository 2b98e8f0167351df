/*
 * Runs a popup that offers more lives for gold or for a watched ad. Reload runs on showing and on
 * each WrapperLive message: it redraws the amount, restarts the cooldown loop of the ad button and
 * attaches the refill countdown, or closes the popup once lives are full. Both kinds of purchase
 * claim a LiveReward and then go through Deliver, which flies the lives to the home counter or,
 * inside a level, starts play again.
 */
#include "home/lives/popup_buy_live.h"

#include "common_ui/ads/popup_ads.h"
#include "common_ui/feature_hooks.h"
#include "engine/io/prefs.h"
#include "home/screen/home_tab_manager.h"
#include "level_ui/hud/in_game_ui.h"
#include "level_ui/play/popup_play.h"
#include "player/config/game_context.h"
#include "player/lives/wrapper_live.h"
#include "toolkit/context/messenger.h"
#include "toolkit/notify/notifier_common.h"
#include "toolkit/sound/sound_manager.h"
#include "toolkit/time/time_extension.h"
#include "toolkit/time/wrapper_time.h"

namespace lanehop {
namespace {

constexpr char kCooldownKey[] = "BuyLiveCooldown";  // when it ends, in server-clock seconds
constexpr int kCooldownSeconds = 60;
constexpr char kWhere[] = "Home";

WrapperLive& Lives() { return GameDataCenter::GetOrCreate<WrapperLive>(); }
bool IsInLevel() { return GameContext::GameProcess() == GameProcess::InGame; }

// Clamps at zero and drops a stale key. With a stored end of 1060, a clock of 1000 gives 60, 1060
// gives 0, and 1061 gives 0 and deletes the key.
int AdsCooldown() {
    const std::int64_t left = Prefs::GetInt64(kCooldownKey) - WrapperTime::CurrentSecond();
    if (left < 0) Prefs::DeleteKey(kCooldownKey);
    return static_cast<int>(std::max<std::int64_t>(left, 0));
}

// Minutes appear from 60 seconds up: 59 gives "Free (59s)", 60 gives "Free (01m:00s)" and 75 gives
// "Free (01m:15s)".
std::string CooldownText(int seconds) {
    if (seconds < 60) return fmt::format("Free ({:02}s)", seconds);
    return fmt::format("Free ({:02}m:{:02}s)", seconds / 60, seconds % 60);
}

}  // namespace

void PopupBuyLive::Build(ui::Node& root) {
    auto& panel = kit::Panel(root, "More Lives", {.onClose = Bind(&PopupBuyLive::OnClickBack), .spacing = 26});
    textLiveAmount_ =
        &kit::Label(kit::Showcase(panel, Icon::Life), "", 140, kit::EdgeOf(kit::Red)).Size(220, 180).At(0, 10);
    kit::Caption(panel, "Time to next life", 48);
    countdown_ = &ui::AddWidget<CountdownView>(panel, "Countdown");

    constexpr Vec2 kButton{640, 160};
    const std::string price = fmt::format("Refill  {} {}", Icon::Gold.Tag(), WrapperLive::PriceGoldBuyLive);
    goButtonGold_ =
        &kit::Button(panel, price, kit::Green, Bind(&PopupBuyLive::OnClickBuyGold)).Named("Refill").Size(kButton);
    goButtonAds_ = &kit::Button(panel, "Free +1 " + Icon::Life.Tag(), kit::Orange, Bind(&PopupBuyLive::OnClickBuyAds))
                        .Named("FreeLife")
                        .Size(kButton)
                        .WithIcon(Icon::Video);
    goButtonDisableAds_ = &kit::Button(panel, "Wait", kit::Grey, [] { NotifierCommon::Show("Please wait!"); })
                               .Size(kButton)
                               .WithIcon(Icon::Video);
}

Routine PopupBuyLive::OnShowPopup() {
    Messenger::Subscribe<WrapperLive>(Bind(&PopupBuyLive::Reload));
    // The in-game interface may not exist, as this popup also opens from the home screen.
    if (auto* hud = InGameUI::TryInstance()) hud->ShowBarTop(1, 0);
    Reload();
    co_return;
}

void PopupBuyLive::OnHidePopup() {
    if (auto* hud = InGameUI::TryInstance()) hud->ShowBarTop(0, 0);
}

void PopupBuyLive::OnDisabled() {
    // Undoes what Reload and OnShowPopup attached, so that neither the timer nor the messenger
    // calls a disabled popup.
    WrapperTime::RemoveAction(WrapperLive::kRefillTimer, Bind(&PopupBuyLive::ShowRefillTime));
    Messenger::UnSubscribe<WrapperLive>(Bind(&PopupBuyLive::Reload));
}

void PopupBuyLive::Reload() {
    // The old loop has to stop first, or two of them would toggle the same pair of ad buttons.
    ieUpdateUI_.Stop();
    ieUpdateUI_ = StartRoutine(ShowAdsCooldown());
    textLiveAmount_->SetText(std::to_string(Lives().Lives()));
    // With full lives there is nothing to sell, so the popup closes and the refill timer is not
    // attached.
    if (Lives().IsFull()) return OnClickBack();
    WrapperTime::AddAction(WrapperLive::kRefillTimer, Bind(&PopupBuyLive::ShowRefillTime));
}

Routine PopupBuyLive::ShowAdsCooldown() {
    // Read once per run, so a changed ad count shows only after the next Reload. At the limit the
    // loop is skipped and both ad buttons end up hidden.
    const bool adsLeft = Lives().data.adsTime < WrapperLive::LimitAdsLive;
    while (adsLeft && AdsCooldown() > 0) {
        goButtonAds_->Shown(false);
        goButtonDisableAds_->Shown(true).SetText(CooldownText(AdsCooldown()));
        co_await WaitSeconds(1);
    }
    goButtonAds_->Shown(adsLeft);
    goButtonDisableAds_->Shown(false);
}

void PopupBuyLive::ShowRefillTime(std::int64_t secondsLeft) {
    countdown_->Show(TimeExtension::ToTimeMinute(secondsLeft));
}

void PopupBuyLive::OnClickBuyGold() {
    SoundManager::Play(SoundKey::TapButton);
    // Stops before any gold moves, so full lives cannot be paid for.
    if (Lives().IsFull()) return;
    WrapperLevel& player = GameContext::WrapperLevel();
    if (player.Data().gold < WrapperLive::PriceGoldBuyLive) {
        // At home this popup closes before the shortage is reported; inside a level it stays open.
        if (!IsInLevel()) OnClickBack();
        return GoldExtension::NotEnough();
    }
    const ResourceInfo info{"LiveShopGold", kWhere};
    player.SubtractGold(WrapperLive::PriceGoldBuyLive, info.why, info.where);
    BaseCollector::Claim(LiveReward(WrapperLive::AmountLiveByGold()), info);
    Deliver(WrapperLive::AmountLiveByGold(), *goButtonGold_);
    if (!IsInLevel()) OnClickBack();
}

void PopupBuyLive::OnClickBuyAds() {
    SoundManager::Play(SoundKey::TapButton);
    PopupAds::ShowReplaceAndOpenAds(Bind(&PopupBuyLive::OnAdWatched), Bind(&PopupBuyLive::OnAdFailed), "Buy Live");
}

void PopupBuyLive::OnAdWatched() {
    BaseCollector::Claim(LiveReward(1), {"LiveShopAds", kWhere});
    Lives().BuyAds();
    Deliver(1, *goButtonAds_);
    Prefs::SetInt64(kCooldownKey, WrapperTime::CurrentSecond() + kCooldownSeconds);
}

void PopupBuyLive::OnAdFailed() {
    if (!IsInLevel()) return;
    // The ad step took the place of the retry popup too, and a lost level has nothing else to press.
    PopupUIManager::Instance().StartRoutine([]() -> Routine {
        // Runs on the popup manager, so it does not depend on this popup staying enabled. The
        // lambda captures nothing, which matters because a coroutine does not keep its closure
        // alive across a wait.
        co_await WaitUntil([] { return !PopupAds::Get().IsShowing(); });
        PopupPlay::Show();
    });
}

void PopupBuyLive::Deliver(int lives, Node& button) {
    if (!IsInLevel())
        return HomeTabManager::Instance().HomeCollectResource->DoAnimClaimRewardClone(
            std::make_shared<LiveReward>(lives), button.Position());
    GameContext::WrapperLevel().Play();
    // Stopped before the buttons are hidden, since the loop would show one of them again within a
    // second. With all three hidden, nothing more can be bought while the level resumes.
    ieUpdateUI_.Stop();
    for (kit::PushButton* each : {goButtonGold_, goButtonAds_, goButtonDisableAds_}) each->Shown(false);
}

}  // namespace lanehop
