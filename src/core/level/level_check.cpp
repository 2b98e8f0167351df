/*
 * Holds a table of rules, one for each checked key, and runs the level's lines through them until
 * one fails. A check gets the line and the whole level, so that it can weigh the line against
 * others, and answers with null or the end of a sentence, which FindFault completes with the
 * line's number, key and text. After the table come the tests on the keys themselves: which doors
 * are stored, and whether the second stands alone. The level is only read.
 */
#include "core/level/level_check.h"

#include <fmt/format.h>

#include "core/board/dimensions.h"

namespace lanehop {
namespace {

/// What is wrong with a line, or null.
using Fault = const char*;

// Worded to follow the line's text in FindFault's message, so a new fault should start with a
// verb.
constexpr Fault kBadRecord = "is not a record of its kind";
constexpr Fault kBadSeats = "has an unknown seat count";
constexpr Fault kBadList = "is not a JSON array of whole numbers";

bool IsSeatCount(int seats) { return std::ranges::count(kSeatCounts, seats) > 0; }

// Tests the form alone: a record with absurd but whole numbers passes. The level goes unused and
// is there to fit Rule::check.
template <class Record>
Fault CheckRecord(std::string_view line, const Data_Level&) {
    return Record().Read(line) ? nullptr : kBadRecord;
}

Fault CheckBus(std::string_view line, const Data_Level&) {
    Data_Bus bus;
    if (!bus.Read(line)) return kBadRecord;
    return IsSeatCount(bus.weight) ? nullptr : kBadSeats;
}

Fault CheckVehicleSource(std::string_view line, const Data_Level&) {
    VehicleSource source;
    if (!source.Read(line)) return kBadRecord;
    // An empty queue passes: "1_2_3" reads as a place with no vehicles, and all_of holds for none.
    return std::ranges::all_of(source.buses, IsSeatCount, &Data_Short_Bus::w) ? nullptr : kBadSeats;
}

Fault CheckList(std::string_view line, const Data_Level&) { return Payload::ReadList(line) ? nullptr : kBadList; }

Fault CheckMap(std::string_view line, const Data_Level&) {
    return Payload::ReadMap(line) ? nullptr : "is not a JSON object of whole numbers";
}

Fault CheckChunks(std::string_view line, const Data_Level& level) {
    const auto sizes = Payload::ReadList(line);
    if (!sizes) return kBadList;
    // A queue is shuffled in chunks of half the stored sizes.
    auto room = std::ssize(level.Lines(Data_Level::Indexed(Data_Level::PASSENGER)));
    // With 10 passenger lines, sizes 8 and 12 take 4 and 6 and just fit; a further 2 would bring
    // the room to -1 and fail.
    for (int size : *sizes) {
        room -= size / 2;
        // The sign needs its own test, as -1 / 2 is 0 and would leave the room unchanged.
        if (size < 0 || room < 0) return "has chunk sizes that do not fit the passenger line";
    }
    return nullptr;
}

Fault CheckCones(std::string_view line, const Data_Level& level) {
    if (!Payload::ReadList(line)) return kBadList;
    int cones = 0;
    // The limit is on the level's total, so the lists of the whole key are summed, not just this
    // line's. A total equal to the number of lots still passes.
    for (const auto& turns : level.IntLists(Data_Level::TRAFFIC_CONE)) cones += std::ssize(turns);
    return cones > Board::kOpenLots ? "makes more cones than there are lots" : nullptr;
}

enum class Reads { EveryLine, FirstLine };

struct Rule {
    // A copy of its own, so that a key built by Indexed inside the table lasts as long as the
    // rule.
    std::string key;
    Fault (*check)(std::string_view line, const Data_Level& level);
    Reads reads = Reads::EveryLine;
};

}  // namespace

std::optional<std::string> FindFault(const Data_Level& level) {
    using L = Data_Level;
    const std::string passengerLine = L::Indexed(L::PASSENGER), secondLine = L::Indexed(L::PASSENGER, 1);
    // The order decides which fault is reported when a level has several.
    const Rule rules[] = {
        {L::BUS, CheckBus},
        {passengerLine, CheckRecord<Data_Passenger>},
        {secondLine, CheckRecord<Data_Passenger>},
        {L::Indexed(L::PASSENGER_RULE), CheckChunks, Reads::FirstLine},
        {L::Indexed(L::BUS_SOLUTION), CheckList, Reads::FirstLine},
        {L::GARA, CheckVehicleSource},
        {L::CONVEYOR, CheckVehicleSource},
        {L::HIDE_COLOR_BUS, CheckList, Reads::FirstLine},
        {L::LOCK_BUS, CheckMap, Reads::FirstLine},
        {L::KEY_BUS, CheckMap, Reads::FirstLine},
        {L::BUS_HIDDEN_LOCK_KEY, CheckMap, Reads::FirstLine},
        {L::BUS_HIDDEN_TURN_BASED, CheckMap, Reads::FirstLine},
        {L::UNDER_CONSTRUCTION, CheckRecord<Data_UnderConstruction>},
        {L::BARRIER, CheckRecord<Data_BarrierMeta>},
        {L::TIME_MISSION_BUS, CheckList},
        {L::VIP_BUS, CheckList},
        {L::CHAOS_BUS, CheckList},
        {L::SAFETY_PIN, CheckRecord<Data_SafetyPin>},
        {L::TRAFFIC_CONE, CheckCones},
        {L::BUS_CONVOY, CheckRecord<Data_BusConvoy>},
    };
    for (const Rule& rule : rules) {
        // Counts from 1 within the key, not within the file.
        int number = 0;
        for (const std::string& line : level.Lines(rule.key)) {
            ++number;
            if (const Fault fault = rule.check(line, level))
                return fmt::format("line {} of \"{}\" ({}) {}", number, rule.key, line, fault);
            if (rule.reads == Reads::FirstLine) break;
        }
    }

    for (const auto& [key, lines] : level.lsEntity)
        if (key.starts_with(L::PASSENGER) && key != passengerLine && key != secondLine && !lines.empty())
            return fmt::format("\"{}\" is stored, but a level has at most two doors", key);
    // The reverse, a first door without a second, is allowed.
    if (level.Has(secondLine) && !level.Has(passengerLine))
        return fmt::format("\"{}\" is stored without \"{}\"", secondLine, passengerLine);
    return std::nullopt;
}

}  // namespace lanehop
