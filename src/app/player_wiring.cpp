#include "app/player_wiring.h"

#include "core/board/manager_color.h"
#include "core/feedback/manager_compliment.h"
#include "core/game/game_manager.h"
#include "core/level/load_level_extensions.h"
#include "core/passengers/elo_manager.h"
#include "core/play_log/ai_log_manager.h"
#include "engine/io/prefs.h"
#include "events/bus_race/wrapper_bus_race.h"
#include "events/progress/last_jump/wrapper_last_jump.h"
#include "events/progress/lucky_wheel/wrapper_lucky_wheel.h"
#include "events/progress/pinata_party/wrapper_pinata_party.h"
#include "events/progress/rescue_bus/wrapper_rescue_bus.h"
#include "events/progress/trip_wallet/wrapper_trip_wallet.h"
#include "events/progress/vehicle_adventure/wrapper_vehicle_adventure.h"
#include "events/rankings/wrapper_daily_ranking.h"
#include "events/rankings/wrapper_weekly_ranking.h"
#include "events/rush_hour/wrapper_rush_hour.h"
#include "player/config/ab_testing_data.h"
#include "player/config/game_context.h"
#include "player/player_hooks.h"
#include "sdk/facts/game_queries.h"
#include "shop/packs/companion/companion.h"
#include "shop/super_vip/wrapper_super_vip.h"
#include "toolkit/time/do_all_the_same_thing_one_time.h"

namespace lanehop {
namespace {

/// The one place that says who hears of a level, and in which order.
void WireLevelHooks(PlayerHooks& hooks) {
    // Played: vehicle adventure, rescue bus, pinata party; and then the scene.
    // The vehicle adventure, first: its points of the level start from nothing.
    hooks.levelPlayed.Add([] {
        if (auto* adventure = GameDataCenter::Get<WrapperVehicleAdventure>()) adventure->ResetPointBeforeInGame();
    });
    hooks.levelPlayed.Add([] {
        if (auto* rescueBus = GameDataCenter::Get<WrapperRescueBus>()) rescueBus->BeforeInGame();
    });
    hooks.levelPlayed.Add([] {
        if (auto* pinata = GameDataCenter::Get<WrapperPinataParty>()) pinata->ResetCache();
    });
    // Rush hour counts the vehicles of each level from its start, however the level was started.
    hooks.levelPlayed.Add([] {
        if (auto* rushHour = GameDataCenter::Get<WrapperRushHour>()) rushHour->ResetCount();
    });
    hooks.loadCurrentLevel = &LoadLevelExtensions::GetNextLevelAndChangeScene;

    // Won: vehicle adventure (it settles double time for the rest), lucky wheel, last jump, trip wallet, rescue bus,
    // Super VIP, pinata party, daily ranking, weekly ranking, bus race, rush hour; and then these.
    // The vehicle adventure, first: whether the win counts double, then its points banked.
    hooks.levelWon.Add([] {
        if (auto* adventure = GameDataCenter::Get<WrapperVehicleAdventure>()) {
            adventure->DoCheckIsDouble();
            adventure->CalculateWhenCollectPoint();
        }
    });
    // Lucky wheel: second, after the vehicle adventure.
    hooks.levelWon.Add([] {
        if (auto* wheel = GameDataCenter::Get<WrapperLuckyWheel>()) wheel->ModifyCacheWin(1);
    });
    // Last jump: after the vehicle adventure and the lucky wheel, before the trip wallet.
    hooks.levelWon.Add([] {
        if (auto* lastJump = GameDataCenter::Get<WrapperLastJump>()) lastJump->LevelWin();
    });
    // Trip wallet: after the last jump, before the rescue bus. The level is still the one just won.
    hooks.levelWon.Add([] {
        if (auto* wallet = GameDataCenter::Get<WrapperTripWallet>())
            wallet->ModifyScoreWin(GameContext::LevelCurrent());
    });
    hooks.levelWon.Add([] {
        if (auto* rescueBus = GameDataCenter::Get<WrapperRescueBus>()) rescueBus->AddPointByWin();
    });
    hooks.levelWon.Add([] {
        if (auto* superVip = GameDataCenter::Get<WrapperSuperVIP>()) superVip->AddWinStreak();
    });
    hooks.levelWon.Add([] {
        auto* pinata = GameDataCenter::Get<WrapperPinataParty>();
        if (!pinata) return;
        const Manager_Compliment* compliments = GameManager::Get<Manager_Compliment>();
        pinata->AddPoint(static_cast<int>(GameContext::WrapperLevel().CurrentDifficulty()),
                         compliments ? compliments->MaxLevel() : -1);
    });
    hooks.levelWon.Add([] {
        const ModeDifficulty difficulty = GameContext::WrapperLevel().CurrentDifficulty();
        if (auto* daily = GameDataCenter::Get<WrapperDailyRanking>()) daily->WinLevel(difficulty);
        if (auto* weekly = GameDataCenter::Get<WrapperWeeklyRanking>()) weekly->WinLevel(difficulty);
        if (auto* busRace = GameDataCenter::Get<WrapperBusRace>()) busRace->EndRound(RoundState::Win);
    });
    hooks.levelWon.Add([] {
        if (auto* rushHour = GameDataCenter::Get<WrapperRushHour>()) rushHour->EndRound(RoundState::Win);
    });
    hooks.levelWon.Add([] { EloManager::CalculateElo(EloManager::Result::Win); });
    hooks.levelWon.Add([] { Manager_Color::canRandom = false; });
    // The saves' whole copy is refreshed once the win is written. The win's records are written as their debounce
    // windows close, and none closes in a later frame than this one, which opens before them.
    hooks.levelWon.Add([] { DoAllTheSameThingOneTime::DoAction("BackUpAfterWin", {}, &Prefs::BackUpAtNextCommit); });

    // Lost: daily ranking, weekly ranking, last jump, companion, bus race; and then this.
    hooks.levelLost.Add([] {
        if (auto* daily = GameDataCenter::Get<WrapperDailyRanking>()) daily->LoseLevel();
        if (auto* weekly = GameDataCenter::Get<WrapperWeeklyRanking>()) weekly->LoseLevel();
    });
    // Last jump: after the rankings, before the companion.
    hooks.levelLost.Add([] {
        if (auto* lastJump = GameDataCenter::Get<WrapperLastJump>()) lastJump->LevelLose();
    });
    hooks.levelLost.Add([] {
        if (auto* companion = GameDataCenter::Get<WrapperCompanion>()) companion->LoseGame();
    });
    hooks.levelLost.Add([] {
        if (auto* busRace = GameDataCenter::Get<WrapperBusRace>()) busRace->EndRound(RoundState::Lose);
    });
    hooks.levelLost.Add([] { Manager_Color::canRandom = true; });

    // Penalties, after the life: Super VIP, rescue bus.
    hooks.lossPenalties.emplace_back(&WrapperSuperVIP::ResetWinStreak);
    hooks.lossPenalties.emplace_back(&WrapperRescueBus::SubtractPointByLose);
}

int BoosterPrice(PricedBooster booster) {
    using enum ABDataType;
    constexpr ABDataType kByPricedBooster[] = {shuffle, sort, vip, merge, slot};
    return ABTestingData::GetABTestingData(kByPricedBooster[static_cast<int>(booster)]);
}

void WireSdk() {
    GameQueries& queries = GameQueries::Instance();
    queries.currentLevel = [] { return GameDataCenter::Get<WrapperLevel>() ? GameContext::LevelCurrent() : 0; };
    queries.boosterPrice = &BoosterPrice;
    queries.levelBehavior = [] { return AILogManager::Instance().Behavior(); };
    queries.levelWinBehavior = [] { return AILogManager::Instance().WinBehavior(); };

    VesparConfig::OnUpdateFromNet().Add(
        [] { RemoteConfigManager::SetConfig(VesparConfig::Instance<RemoteConfigData>()); });
}

}  // namespace

void WirePlayer() {
    WireLevelHooks(PlayerHooks::Instance());
    WireSdk();
}

}  // namespace lanehop
