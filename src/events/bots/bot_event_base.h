// The engine of simulated opponents that every competitive event races the player against. It makes the bots, times
// their rounds from the player's own pace, runs each round on the clock and scores it, and lets a bot give up or slow
// down once it has chased long enough. An event derives from it and says where its bots live:
//
//     class BotRushHour : public BotEventBase<BotRushHourData> {
//         std::pair<int, int> GetMinMaxChase() const override;  // the range of a bot's chase rounds
//         bool IsRaceRunning() const override;                  // a round that ends outside a race does nothing
//         BotRushHourData* FindBot(int code) override;          // in the event's current record
//     };
//
// A bot's round runs as the countdown PreKeyBot() + its code. Its end finds the bot again by code, so a sync that
// replaces the record under a running countdown is safe, and it does nothing unless the race is running. Each
// completion is sent on the messenger as a T.
#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/log.h"
#include "engine/io/record.h"
#include "events/bots/bot_event_data.h"
#include "events/bots/bot_names.h"
#include "events/bots/round_time.h"
#include "player/config/game_context.h"
#include "player/progress/mode_difficulty.h"
#include "player/records/record_bases.h"
#include "toolkit/context/messenger.h"
#include "toolkit/time/wrapper_time.h"

namespace lanehop {

template <std::derived_from<BotEventData> T>
class BotEventBase : public Object {
public:
    /// A Bottom bot's round, in seconds.
    static constexpr std::int64_t kBottomRound = 800;
    /// The share of the player's points that a Bottom bot ends at, in percent.
    static constexpr int kBottomShare = 30;

    ~BotEventBase() override = default;

    /// The countdowns of the bots are named this and the bot's code: "BotRushHourData1235".
    static std::string PreKeyBot() { return std::string(kRecordName<T>); }
    static std::string KeyOf(const T& bot) { return PreKeyBot() + std::to_string(bot.code); }

    // ---- What an event tells the engine ----

    /// The range, both ends included, of a new bot's chase rounds.
    virtual std::pair<int, int> GetMinMaxChase() const = 0;
    /// -1: the event has no fixed number of rounds.
    virtual int QuantityRound() const { return -1; }
    /// The player's round and points in the event.
    virtual int UserRound() const { return 1; }
    virtual int UserPoint() const { return 0; }
    /// After every bot completion.
    virtual void CallBackWhenBotComplete() {}
    /// Whether the event's race is on: a bot's round that ends otherwise does nothing.
    virtual bool IsRaceRunning() const = 0;
    /// The bot of that code in the event's current record; null if it has none.
    virtual T* FindBot(int code) = 0;

    // ---- The engine ----

    /// Chase bots first, then stupid, then bottom ones, with names shuffled from the list and codes after the
    /// player's. Starts no countdown.
    std::vector<T> InitBot(int quantityChaseBot, int quantityStupidBot, int quantityBottomBot) const {
        const int total = quantityChaseBot + quantityStupidBot + quantityBottomBot;
        const std::vector<std::string> names = GetListRandomBotName(total);
        const auto [least, most] = GetMinMaxChase();
        std::vector<T> bots;
        for (int i = 0; i < total; ++i) {
            T bot;
            bot.code = CurrentUserCode() + 1 + i;
            bot.name = names[static_cast<std::size_t>(i) % names.size()];
            bot.avatar = Random().Range(0, kAvatars);
            bot.limitedChase = Random().Range(least, most + 1);
            if (i < quantityChaseBot) {
                bot.timeOneRound = GetTimeCompleteOneRoundBot(RoundState::Init);
                bot.botType = BotType::Chase;
            } else if (i < quantityChaseBot + quantityStupidBot) {
                bot.timeOneRound = BotRoundTime::SlowBotRound(PlayerNow(), Random());
                bot.botType = BotType::Stupid;
            } else {
                bot.timeOneRound = kBottomRound;
                bot.botType = BotType::Bottom;
            }
            bots.push_back(std::move(bot));
        }
        return bots;
    }

    std::int64_t GetTimeCompleteOneRoundBot(RoundState roundState) const {
        return BotRoundTime::OneRound(roundState, PlayerNow(), Random());
    }

    /// The bot's round ends `timeOneRound` - `redundantBeforeCount` seconds from now, or at once when that is not in
    /// the future. A second call replaces the first one's end.
    void TickBot(const T& bot, std::int64_t redundantBeforeCount) {
        const int code = bot.code;
        WrapperTime::Add(KeyOf(bot), WrapperTime::CurrentSecond() + bot.timeOneRound - redundantBeforeCount, {},
                         this->Bind([this, code] { OnRoundEnd(code); }));
    }

    /// Credits `numRound` rounds, never past the bot's chase rounds and never fewer than none, and sets its next
    /// round going.
    virtual void BotComplete(T& bot, int numRound) {
        const int n = std::clamp(numRound, 0, std::max(0, bot.limitedChase - bot.round));
        bot.round += n;
        if (bot.botType == BotType::Bottom) {
            if (n >= 1) bot.point = static_cast<int>(static_cast<std::int64_t>(UserPoint()) * kBottomShare / 100);
        } else {
            for (int i = 0; i < n; ++i) bot.point += GetBotScore(bot);
            TickBot(bot, 0);
        }
        if (QuantityRound() == -1 && bot.round >= bot.limitedChase) {
            const int x = Random().Range(0, 101), y = Random().Range(10, 31);
            if (x < y) {
                bot.timeOneRound = BotRoundTime::kStopped;
            } else {
                bot.timeOneRound = bot.timeOneRound * (100 + Random().Range(5, 16)) / 100;
            }
            TickBot(bot, 0);
        }
        CallBackWhenBotComplete();
        Messenger::Send(bot);
    }

    /// A round's score by the difficulty of the bot's round number: 44-60, 220-300 or 440-600.
    virtual int GetBotScore(const T& bot) const {
        const int factor = kDifficultMap[static_cast<int>(SpecificLevelDifficulty(bot.round))];
        return static_cast<int>(Random().Range(1.1f, 1.5f) * static_cast<float>(factor * 40));
    }

    /// After each of the player's levels: every bot's round is timed afresh from how that level ended, less the
    /// rounds' worth of seconds it has run since the race began. Bottom bots keep no countdown.
    void BotContinue(RoundState roundState, std::int64_t eventStartIn, std::vector<T>& allBotData) {
        const std::int64_t now = WrapperTime::CurrentSecond();
        AllBotFinish(allBotData);
        for (T& bot : allBotData) {
            if (bot.botType == BotType::Bottom) continue;
            const std::int64_t redundant = GetRedundantBotTime(bot, now - eventStartIn);
            bot.timeOneRound = bot.botType == BotType::Stupid ? BotRoundTime::SlowBotRound(PlayerNow(), Random())
                                                              : GetTimeCompleteOneRoundBot(roundState);
            TickBot(bot, redundant);
        }
    }

    /// The whole rounds of its current length that fit into the time given.
    static std::int64_t GetRedundantBotTime(const T& bot, std::int64_t eventStateStartIn) {
        return bot.timeOneRound == 0 ? 0 : eventStateStartIn / bot.timeOneRound;
    }

    void AllBotFinish(const std::vector<T>& botData) {
        for (const T& bot : botData) WrapperTime::Remove(KeyOf(bot));
    }

    static std::vector<std::string> GetListRandomBotName(int quantity) {
        std::vector<std::string> names(BotNames::All().begin(), BotNames::All().end());
        Random().Shuffle(names);
        names.resize(static_cast<std::size_t>(std::clamp(quantity, 1, static_cast<int>(names.size()))));
        return names;
    }

protected:
    static constexpr int kAvatars = 12;
    /// By ModeDifficulty.
    static constexpr int kDifficultMap[] = {1, 5, 10};

    BotRoundTime::Player PlayerNow() const {
        const PlayerData& player = GameContext::WrapperLevel().Data();
        return {player.currentLevel, player.averagePlayTime, player.streak, UserRound()};
    }

private:
    void OnRoundEnd(int code) {
        // A countdown that was removed still takes one more sweep; a race that is over must not go on there.
        if (!IsRaceRunning()) return;
        if (T* bot = FindBot(code)) BotComplete(*bot, 1);
    }
};

}  // namespace lanehop
