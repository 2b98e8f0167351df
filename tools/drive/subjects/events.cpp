#include "drive/subjects/subjects.h"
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

}  // namespace

Subject EventsSubject() { return {.commands = {}, .state = {{"events", Events}}}; }

}  // namespace lanehop::drive
