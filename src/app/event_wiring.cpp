#include "app/event_wiring.h"

#include "app/server/account_messages.h"
#include "app/start/start_behavior.h"
#include "common_ui/feature_hooks.h"
#include "common_ui/store/iap_manager.h"
#include "core/game/level_hooks.h"
#include "events/bus_race/banner_bus_race.h"
#include "events/bus_race/bubble_bus_race.h"
#include "events/leaderboard/leaderboard_ui.h"
#include "events/progress/daily_login/bubble_daily_login.h"
#include "events/progress/last_jump/bubble_last_jump.h"
#include "events/progress/lucky_wheel/bubble_lucky_wheel.h"
#include "events/progress/pinata_party/popup_pinata_party.h"
#include "events/progress/rescue_bus/popup_rescue_bus.h"
#include "events/progress/trip_wallet/popup_trip_wallet.h"
#include "events/progress/vehicle_adventure/adventure_ui.h"
#include "events/rankings/wrapper_daily_ranking.h"
#include "events/rankings/wrapper_weekly_ranking.h"
#include "events/rush_hour/banner_rush_hour.h"
#include "events/rush_hour/bubble_rush_hour.h"
#include "home/bubbles/home_event_manager.h"
#include "home/screen/home_tab_manager.h"
#include "level_ui/play/banner_popup_play_manager.h"
#include "net/session/v_client_manager.h"
#include "player/player_hooks.h"

namespace lanehop {
namespace {

WrapperVehicleAdventure* Adventure() { return GameDataCenter::Get<WrapperVehicleAdventure>(); }

/// The vehicle adventure, and the double time that it keeps for every event.
void WireVehicleAdventure() {
    StartUpHooks::Instance().createFeatures.Add([] { GameDataCenter::GetOrCreate<WrapperVehicleAdventure>(); });
    SyncHooks::Instance().syncVehicleAdventure = [](const Json& record) {
        GameDataCenter::GetOrCreate<WrapperVehicleAdventure>().SyncFromServer(record);
    };
    HomeBubbleScriptable::Instance().Bubbles[typeid(WrapperVehicleAdventure)] = {EAdventureHomeProgress::Template()};
    IAPManager::SetGranter(Why_SourceSink::UnlockGoldenAdventure, [](const PurchaseRequest&) {
        GameDataCenter::GetOrCreate<WrapperVehicleAdventure>().ActiveGolden();
    });

    FeatureHooks& hooks = FeatureHooks::Instance();
    hooks.isDoubleTime = [] { return Adventure() && Adventure()->IsDouble; };
    hooks.doubleEndTime = [] { return Adventure() ? Adventure()->DoubleEndTime() : std::int64_t{0}; };
    hooks.onVehicleFull.Add([](int seats, Vec3 at) {
        if (auto* adventure = Adventure()) adventure->OnVehicleFull(seats, at);
    });
    PlayerHooks::Instance().extendDoubleTime = [](int seconds) {
        GameDataCenter::GetOrCreate<WrapperVehicleAdventure>().SetEndTimeDouble(seconds);
    };
    LevelHooks::Instance().adventureType = [] { return Adventure() ? std::max(Adventure()->VehicleType(), 0) : 0; };
}

}  // namespace

void WireEvents() {
    WireVehicleAdventure();
    VClientManager::Instance().Register<SCRushHour>();
    VClientManager::Instance().Register<SCDailyRanking>();
    VClientManager::Instance().Register<SCWeeklyRanking>();
    VClientManager::Instance().Register<SCPlayerLocalLeaderboard>();
    VClientManager::Instance().Register<SCPlayerLeaderboard>();
    // The leaderboard page, whose builder brings its tab too.
    HomePages::Instance().builders[HomePage::Leaderboard] = &LeaderboardUI::Build;
    HomePages::Instance().opaque.insert(HomePage::Leaderboard);
    VClientManager::Instance().Register<SCBusRace>();
    VClientManager::Instance().Register<SCLastJump>();
    VClientManager::Instance().Register<SCPinataParty>();
    VClientManager::Instance().Register<SCRescueBus>();
    VClientManager::Instance().Register<SCLuckyWheel>();
    VClientManager::Instance().Register<SCTripWallet>();
    IAPManager::SetGranter(Why_SourceSink::PiggyBank, &WrapperTripWallet::Grant);

    HomeBubbleScriptable::Instance().Bubbles[typeid(WrapperRushHour)] = {BubbleRushHour::Template()};
    HomeBubbleScriptable::Instance().Bubbles[typeid(WrapperBusRace)] = {BubbleBusRace::Template()};
    HomeBubbleScriptable::Instance().Bubbles[typeid(WrapperLastJump)] = {BubbleLastJump::Template()};
    HomeBubbleScriptable::Instance().Bubbles[typeid(WrapperPinataParty)] = {EBubblePinataParty::Template()};
    HomeBubbleScriptable::Instance().Bubbles[typeid(WrapperRescueBus)] = {EBubbleRescueBus::Template()};
    HomeBubbleScriptable::Instance().Bubbles[typeid(WrapperDailyLogin)] = {EBubbleDailyLogin::Template()};
    HomeBubbleScriptable::Instance().Bubbles[typeid(WrapperLuckyWheel)] = {EBubbleLuckyWheel::Template()};
    HomeBubbleScriptable::Instance().Bubbles[typeid(WrapperTripWallet)] = {ETripWalletBubble::Template()};
    // In order of preference: rush hour first.
    BannerPopupPlayManager::Bubbles()[typeid(WrapperRushHour)] = UI_PopupPlay_Banner_Rush_Hour::Template();
    BannerPopupPlayManager::Bubbles()[typeid(WrapperBusRace)] = UI_PopupPlay_Banner_Bus_Race::Template();

    // The quit warning shows the climb while the player has joined it; a try again settles a lost one first.
    FeatureHooks::Instance().lastJumpLevel = []() -> std::optional<int> {
        const auto* lastJump = GameDataCenter::Get<WrapperLastJump>();
        if (!lastJump || !lastJump->IsSubscribed()) return std::nullopt;
        return std::max(lastJump->Level(), 0);
    };
    // Only a loss the climb took (-1) is settled: on a climb at 7 a reset would take the prize it keeps.
    FeatureHooks::Instance().onTryAgain.Add([] {
        if (auto* lastJump = GameDataCenter::Get<WrapperLastJump>(); lastJump && lastJump->Level() == -1)
            lastJump->LoseState();
    });

    // The daily login is there from the start, and its record comes back with the player's.
    StartUpHooks::Instance().createFeatures.Add([] { GameDataCenter::GetOrCreate<WrapperDailyLogin>(); });
    // The lucky wheel after the level record, the vehicle adventure and the daily login: its popup comes after theirs.
    StartUpHooks::Instance().createFeatures.Add([] { GameDataCenter::GetOrCreate<WrapperLuckyWheel>(); });
    SyncHooks::Instance().syncDailyLogin = [](const Json& server) {
        if (auto* daily = GameDataCenter::Get<WrapperDailyLogin>()) daily->SyncFromServer(server);
    };

    // A won level counts double when double time ran as it was won: the adventure settles that first of all the
    // win's hooks, so that every event hears the same. Without the adventure, never.
    PlayerHooks::Instance().isDoubleTime = [] {
        const auto isDouble = FeatureHooks::Instance().isDoubleTime;
        return isDouble && isDouble();
    };
}

}  // namespace lanehop
