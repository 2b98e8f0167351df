#include <map>

#include "drive/subjects/subjects.h"
#include "engine/ui/inspection.h"
#include "events/event_status.h"
#include "toolkit/context/game_data_center.h"
#include "toolkit/context/type_name.h"

namespace lanehop::drive {
namespace {

/// One entry per live event in the registry: its class, its state's name, its points or round, the player's place
/// and its end.
Json Events() {
    Json events = Json::Array();
    for (Object* feature : GameDataCenter::All<Object>()) {
        const auto* event = dynamic_cast<const IEventStatus*>(feature);
        if (!event) continue;
        const EventStatus status = event->Status();
        Json entry = Json::Object({{"name", TypeName(typeid(*feature))}, {"state", status.state}});
        if (status.points) entry["points"] = Json(*status.points);
        if (status.round) entry["round"] = Json(*status.round);
        entry["place"] = Json(status.place);
        entry["endTime"] = Json(status.endTime);
        events.Add(std::move(entry));
    }
    return events;
}

/// The bots as last noted, by event and code.
std::map<std::pair<std::string, int>, BotStanding>& Noted() {
    static std::map<std::pair<std::string, int>, BotStanding> noted;
    return noted;
}

template <class Visit>
void ForEachBot(Visit&& visit) {
    for (Object* feature : GameDataCenter::All<Object>())
        if (const auto* event = dynamic_cast<const IEventStatus*>(feature))
            for (const BotStanding& bot : event->Status().bots) visit(TypeName(typeid(*feature)), bot);
}

void NoteBots(Driver&, const Words&) {
    Noted().clear();
    ForEachBot([](const std::string& event, const BotStanding& bot) { Noted()[{event, bot.code}] = bot; });
}

/// No bot has fewer rounds or points than when noted, and none is past its chase rounds.
void ExpectBotsSound(Driver&, const Words&) {
    ForEachBot([](const std::string& event, const BotStanding& bot) {
        if (bot.round > bot.limitedChase)
            Fail("{}'s bot {} has {} rounds, past its {}", event, bot.code, bot.round, bot.limitedChase);
        const auto noted = Noted().find({event, bot.code});
        if (noted == Noted().end()) return;
        if (bot.round < noted->second.round || bot.point < noted->second.point)
            Fail("{}'s bot {} went back from round {} and {} points to round {} and {}", event, bot.code,
                 noted->second.round, noted->second.point, bot.round, bot.point);
    });
}

/// Each event's end as last noted, by event.
std::map<std::string, std::string>& NotedEnds() {
    static std::map<std::string, std::string> ends;
    return ends;
}

void NoteEnds(Driver&, const Words&) {
    NotedEnds().clear();
    const Json events = Events();
    for (const Json& entry : events.Items()) NotedEnds()[entry["name"].AsString()] = entry["endTime"].Dump();
}

/// Every event noted is there still, with the end it had.
void ExpectEndsKept(Driver&, const Words&) {
    const Json events = Events();
    for (const auto& [name, end] : NotedEnds()) {
        const auto entry =
            std::ranges::find_if(events.Items(), [&](const Json& each) { return each["name"].AsString() == name; });
        if (entry == events.Items().end()) Fail("{} has gone from {}", name, events.Dump());
        if ((*entry)["endTime"].Dump() != end)
            Fail("{} ends at {}, not at {} as noted", name, (*entry)["endTime"].Dump(), end);
    }
}

/// One member of the entry of that event in "events".
void ExpectEvent(Driver&, const Words& arguments) {
    const Json events = Events();
    for (const Json& entry : events.Items()) {
        if (entry["name"].AsString() != arguments[0]) continue;
        const Json& member = entry[arguments[1]];
        if ((member.IsString() ? member.AsString() : member.Dump()) != arguments[2])
            Fail("{} of {} is {}", arguments[1], arguments[0], member.Dump());
        return;
    }
    Fail("no event {} in {}", arguments[0], events.Dump());
}

/// That event is not registered; others may be.
void ExpectNoEvent(Driver&, const Words& arguments) {
    const Json events = Events();
    for (const Json& entry : events.Items())
        if (entry["name"].AsString() == arguments[0]) Fail("{} is still in {}", arguments[0], events.Dump());
}

bool IsCardWon() {
    const Json events = Events();
    for (const Json& entry : events.Items())
        if (entry["name"].AsString() == "WrapperDailyLogin") return entry["state"].AsString() == "CardWon";
    return false;
}

/// Taps the daily card's covered tiles in order, as a player in no hurry would, until it is won. A card is won by the
/// ninth at the latest.
void ScratchCard(Driver& driver, const Words&) {
    constexpr int kTiles = 12;
    constexpr double kBetweenTaps = 0.3;
    int scratched = 0;
    for (int tile = 0; tile < kTiles && !IsCardWon(); ++tile) {
        const auto target = ui::FindTapTarget("Tile" + std::to_string(tile));
        if (!target) continue;
        driver.Tap(target->pixel);
        driver.RunSeconds(kBetweenTaps);
        ++scratched;
    }
    if (!IsCardWon()) Fail("the daily card is not won after {} tiles", scratched);
    if (scratched > 9) Fail("the daily card took {} tiles", scratched);
}

}  // namespace

Subject EventsSubject() {
    return {.commands =
                {{"expect-event NAME KEY VALUE", "fails unless that member of the event's entry is VALUE", ExpectEvent},
                 {"expect-no-event NAME", "fails if that event is registered", ExpectNoEvent},
                 {"note-bots", "remembers where every event's bots stand", NoteBots},
                 {"note-ends", "remembers when every event ends", NoteEnds},
                 {"expect-ends-kept", "fails unless every event noted is there and ends when it did", ExpectEndsKept},
                 {"scratch-card", "scratches the daily card's covered tiles in order until it is won", ScratchCard},
                 {"expect-bots-sound",
                  "fails if a bot has fewer rounds or points than when noted, or is past its chase rounds",
                  ExpectBotsSound}},
            .state = {{"events", Events}}};
}

}  // namespace lanehop::drive
