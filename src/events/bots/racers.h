// What every race against bots reads the same way from its record: the racers' names and avatars, the ranking and its
// sort, the points by code, and the check of a server's copy. A record here has `point`, `botData` and `topRank`.
#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "events/bots/bot_names.h"
#include "player/records/client_data.h"
#include "player/records/record_bases.h"

namespace lanehop::Racers {

/// The player's display name ("You" while none is chosen), a bot's, or the fallback. Shown as literal text.
template <class Data>
std::string Name(const Data* data, int code) {
    if (code == CurrentUserCode()) return ClientData::UserInfo().displayName.value_or("You");
    if (data)
        for (const auto& bot : data->botData)
            if (bot.code == code) return bot.name;
    return std::string(BotNames::kFallback);
}

template <class Data>
int Avatar(const Data* data, int code) {
    if (code == CurrentUserCode()) return ClientData::UserInfo().avatar_id;
    if (data)
        for (const auto& bot : data->botData)
            if (bot.code == code) return bot.avatar;
    return 0;
}

/// The player first, then the bots in list order: the ranking of a race just joined.
template <class Data>
std::vector<int> StartingRank(const Data& data) {
    std::vector<int> codes{CurrentUserCode()};
    for (const auto& bot : data.botData) codes.push_back(bot.code);
    return codes;
}

/// By points, highest first; among equals the list order holds, bots before the player.
template <class Data>
std::vector<int> SortedRank(const Data& data) {
    struct Racer {
        int code, point;
    };
    std::vector<Racer> racers;
    for (const auto& bot : data.botData) racers.push_back({bot.code, bot.point});
    racers.push_back({CurrentUserCode(), data.point});
    std::ranges::stable_sort(racers, std::greater{}, &Racer::point);
    std::vector<int> codes;
    for (const Racer& racer : racers) codes.push_back(racer.code);
    return codes;
}

/// Every bot's points by its code, then the player's.
template <class Data>
std::map<int, int> PointsByCode(const Data& data) {
    std::map<int, int> points;
    for (const auto& bot : data.botData) points[bot.code] = bot.point;
    points[CurrentUserCode()] = data.point;
    return points;
}

/// "_1235_1236": a ranking as the log shows it.
inline std::string Joined(const std::vector<int>& codes) {
    std::string text;
    for (int code : codes) text += "_" + std::to_string(code);
    return text;
}

/// A server's copy holds at most `mostBots` bots with codes of their own, and ranks racers only. Throws JsonError.
template <class Data>
void CheckRacers(const Data& data, std::size_t mostBots) {
    const auto refuse = [](const std::string& why) { throw JsonError("data: " + why); };
    if (data.botData.size() > mostBots) refuse("more than " + std::to_string(mostBots) + " bots");
    std::vector<int> codes{data.code};
    for (const auto& bot : data.botData) codes.push_back(bot.code);
    std::ranges::sort(codes);
    if (std::ranges::adjacent_find(codes) != codes.end()) refuse("two racers share a code");
    if (data.topRank.size() > codes.size()) refuse("more ranks than racers");
    for (int code : data.topRank)
        if (code != CurrentUserCode() && !std::ranges::binary_search(codes, code)) refuse("a rank of no racer");
}

}  // namespace lanehop::Racers
