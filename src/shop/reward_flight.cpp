/*
 * Plays the arrival of rewards as one coroutine: Fly goes through the tiles in order and sends
 * gold to the gold counter, boosters to their HUD buttons in a level, and the rest to a shared
 * target or, without one, to an amount that floats from the picture. Start runs it on the collect
 * effect's instance, by way of FlyThen, which adds the callback at the end. Here and HomeTab only
 * look up targets, which the caller may change before it starts the flight.
 */
#include "shop/reward_flight.h"

#include "engine/input/input_lock.h"
#include "home/screen/home_tab_manager.h"
#include "level_ui/hud/in_game_ui.h"
#include "player/config/game_context.h"
#include "player/rewards/reward_extensions.h"
#include "toolkit/collect/ui_collect_effect.h"
#include "toolkit/context/messenger.h"

namespace lanehop::RewardFlight {
namespace {

constexpr float kApartSeconds = 0.1f;
constexpr float kDelaySeconds = 0.5f;
constexpr float kFlightSeconds = 0.7f;
/// After the last has set off, for it and the counters to arrive.
constexpr float kSettleSeconds = 1;
constexpr float kBarFadeDelay = 0.5f;
constexpr int kHour = 3600;

/// Under the flying picture: a slot's time in whole hours, any other amount as a number.
std::string AmountText(const IReward& reward) {
    if (dynamic_cast<const SlotReward*>(&reward)) return fmt::format("{}h", reward.Amount() / kHour);
    return ContextExtension::FormatNumber(reward.Amount());
}

Routine FlyThen(std::vector<Tile> tiles, Targets targets, Action onComplete) {
    co_await Fly(std::move(tiles), std::move(targets));
    onComplete();
}

}  // namespace

Targets Here() {
    // The HUD is asked first, so in a level its counter wins. With neither screen, both targets
    // stay empty: gold is then skipped and other rewards only float their amount.
    if (auto* hud = InGameUI::TryInstance()) return {hud->GoldOutGame, nullptr};
    if (auto* home = HomeTabManager::TryInstance()) return {home->Home->Gold, home->Home->BPlay};
    return {};
}

Node* HomeTab() {
    const auto* home = HomeTabManager::TryInstance();
    if (!home) return nullptr;
    Node* leaderboard = home->TabOf(HomePage::Leaderboard);
    return leaderboard ? leaderboard : home->TabOf(HomePage::Home);
}

Routine Fly(std::vector<Tile> tiles, Targets targets) {
    // Lives in the coroutine's frame, so input stays off across the waits below.
    const InputLock inputOff;
    const Handle<InGameUI> hud = InGameUI::TryInstance();
    const float barAlpha = hud ? hud->AlphaBarTop() : 0;
    if (hud) hud->ShowBarTop(1, 0);

    UICollectEffect& effects = UICollectEffect::Instance();
    bool first = true;
    for (const Tile& tile : tiles) {
        // Skipped before the wait is counted, so an empty tile costs no time: three tiles with an
        // empty one among them wait 0.1 s once.
        if (!tile.picture || !tile.reward || tile.reward->Amount() <= 0) continue;
        if (!std::exchange(first, false)) co_await WaitSeconds(kApartSeconds);
        // The picture may have gone during the wait.
        if (!tile.picture) continue;
        const Vec3 from = tile.picture->GetNode().Position();
        const auto* booster = dynamic_cast<const BoosterReward*>(tile.reward.get());

        if (dynamic_cast<const GoldReward*>(tile.reward.get())) {
            // Gold without a counter ends here and does not fall through to the other targets.
            if (targets.gold)
                targets.gold->ReplaceValue(GameContext::WrapperLevel().Data().gold).DoCollectAnim(from, 1);
        } else if (booster && hud) {
            // The grant told the button already, so the counter is set to the stock rather than raised.
            const int stock = GameContext::WrapperLevel().BoosterCount(BoosterReward::StockName(booster->Booster()));
            if (const auto counter = hud->Booster[static_cast<int>(booster->Booster())])
                counter->ReplaceValue(stock).DoCollectAnim(from, 1, [] { Messenger::Send<BoosterCountChanged>(); });
        } else if (targets.others) {
            // The callback shares ownership of the reward, which so outlives this routine's tiles
            // if need be.
            effects.DoCollect(*tile.picture, *targets.others, AmountText(*tile.reward),
                              effects.Bind([reward = tile.reward] { RewardExtensions::ApplyBenefit(*reward); }),
                              kDelaySeconds, targets.iconScale, kFlightSeconds);
        } else {
            effects.DoFloatAmount(from, AmountText(*tile.reward), tile.picture->GetSprite());
            RewardExtensions::ApplyBenefit(*tile.reward);
        }
    }
    co_await WaitSeconds(kSettleSeconds);
    if (hud) hud->ShowBarTop(barAlpha, kBarFadeDelay);
    // Every other gold display catches up now that the coins have landed.
    Messenger::Send<GoldReward>();
}

void Start(std::vector<Tile> tiles, Targets targets, Action onComplete) {
    UICollectEffect::Instance().StartRoutine(FlyThen(std::move(tiles), std::move(targets), std::move(onComplete)));
}

}  // namespace lanehop::RewardFlight
