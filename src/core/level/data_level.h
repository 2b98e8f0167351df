// A level: for each entity key, its lines of text. The file is this as JSON: {"lsEntity":{"bus":["1_0_0_90_4_0"],...}}
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/level/records.h"
#include "engine/base/ordered_map.h"

namespace lanehop {

struct Data_Level {
    // Every line is a record.
    static constexpr char BUS[] = "bus";                                // Data_Bus
    static constexpr char PASSENGER[] = "passenger";                    // + door; Data_Passenger
    static constexpr char GARA[] = "gara";                              // Data_Gara
    static constexpr char CONVEYOR[] = "conveyor";                      // Data_ConveyorBelt
    static constexpr char UNDER_CONSTRUCTION[] = "under_construction";  // Data_UnderConstruction
    static constexpr char BARRIER[] = "barrier";                        // Data_BarrierMeta
    static constexpr char SAFETY_PIN[] = "safety_pin";                  // Data_SafetyPin
    static constexpr char BUS_CONVOY[] = "bus_convoy";                  // Data_BusConvoy
    // The first line is a JSON array. Vehicles are always named by `localId`.
    static constexpr char PASSENGER_RULE[] = "rule_passenger";  // + door; chunk sizes
    static constexpr char BUS_SOLUTION[] = "bus_s";             // + index; vehicles in solution order
    static constexpr char HIDE_COLOR_BUS[] = "hide_color_bus";  // vehicles
    // The first line is a JSON object.
    static constexpr char LOCK_BUS[] = "lock_bus";                            // vehicle: turns
    static constexpr char KEY_BUS[] = "key_bus";                              // key vehicle: locked vehicle
    static constexpr char BUS_HIDDEN_LOCK_KEY[] = "bus_hidden_lock_key_";     // key vehicle: locked vehicle
    static constexpr char BUS_HIDDEN_TURN_BASED[] = "bus_hidden_turn_based";  // vehicle: turns
    // Every line is a JSON array.
    static constexpr char TIME_MISSION_BUS[] = "time_mission_bus";  // a vehicle, then places in the passenger line
    static constexpr char VIP_BUS[] = "vip_bus";                    // the same
    static constexpr char CHAOS_BUS[] = "chaos_bus";                // vehicles; the last line counts
    static constexpr char TRAFFIC_CONE[] = "traffic_cone";          // turns, one number for each cone

    /// A key with its door or index: Indexed(PASSENGER) is "passenger0".
    static std::string Indexed(std::string_view key, int index = 0);

    /// The level handed to the next level scene, which takes it.
    static std::optional<Data_Level>& Cache();

    /// Reads a level's JSON and checks every line, so that the rules can trust what they read. A malformed level
    /// gives nothing and an error in the log that carries `name` and the line at fault.
    static std::optional<Data_Level> Parse(std::string_view text, std::string_view name);
    /// Compact JSON, keys in the order they were added.
    std::string ToString() const;

    /// A key without lines counts as absent.
    bool Has(std::string_view key) const { return !Lines(key).empty(); }
    std::span<const std::string> Lines(std::string_view key) const;

    /// A new record for every line of the key.
    template <class Record>
    std::vector<Record> Records(std::string_view key) const {
        std::vector<Record> records;
        for (const std::string& line : Lines(key)) records.push_back(Record::From(line));
        return records;
    }
    /// The payload in the key's first line; empty when the key is absent.
    std::vector<int> IntList(std::string_view key) const;
    OrderedMap<int, int> IntMap(std::string_view key) const;
    /// The payload of each line.
    std::vector<std::vector<int>> IntLists(std::string_view key) const;

    OrderedMap<std::string, std::vector<std::string>> lsEntity;
};

/// The JSON values that some keys hold in place of records: [2,7,11] and {"4":3,"9":5}.
namespace Payload {

std::optional<std::vector<int>> ReadList(std::string_view text);
std::optional<OrderedMap<int, int>> ReadMap(std::string_view text);
std::string ToString(const std::vector<int>& list);
std::string ToString(const OrderedMap<int, int>& map);

}  // namespace Payload

}  // namespace lanehop
