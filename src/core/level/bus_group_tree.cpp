/*
 * Converts the tree of vehicle groups to JSON and back, recursing once for each nested group.
 * Every child carries a type name by which the reader tells a vehicle from a group; the root has
 * none, as it is always a group. A JsonError at any depth ends the whole reading and is caught in
 * Read.
 */
#include "core/level/bus_group_tree.h"

#include "engine/base/log.h"
#include "engine/io/json.h"

namespace lanehop {
namespace {

constexpr char kTypeMember[] = "$type";
constexpr char kChildrenMember[] = "Children";
constexpr char kGroupType[] = "BusGroupEditorData";
constexpr char kBusType[] = "Data_Bus";

// Writing and reading both go through this table, so a new vehicle field needs one entry here to
// be kept in the file.
constexpr std::pair<const char*, int Data_Bus::*> kBusMembers[] = {
    {"color", &Data_Bus::color},   {"x", &Data_Bus::x},           {"y", &Data_Bus::y},
    {"rotate", &Data_Bus::rotate}, {"weight", &Data_Bus::weight}, {"localId", &Data_Bus::localId},
    {"id", &Data_Bus::id},
};

Json WriteChildren(const BusGroupEditorData& group) {
    Json items = Json::Array();
    for (const IEnumerableTreeNode& child : group.Children) {
        const auto* bus = std::get_if<Data_Bus>(&child);
        Json item;
        item[kTypeMember] = fmt::format("{}, LaneHop", bus ? kBusType : kGroupType);
        if (bus) {
            for (const auto& [name, member] : kBusMembers) item[name] = bus->*member;
        } else {
            item[kChildrenMember] = WriteChildren(std::get<BusGroupEditorData>(child));
        }
        items.Add(std::move(item));
    }
    return items;
}

// A member missing from the JSON keeps its Data_Bus default and is no error.
Data_Bus ReadBus(const Json& object) {
    Data_Bus bus;
    for (const auto& [name, member] : kBusMembers)
        if (const Json* value = object.Find(name)) bus.*member = value->AsInt();
    return bus;
}

BusGroupEditorData ReadGroup(const Json& object) {
    if (!object.IsObject()) throw JsonError("a group is not an object");
    BusGroupEditorData group;
    for (const Json& item : object[kChildrenMember].Items()) {
        std::string type = item[kTypeMember].AsString();
        // Drops the part that the writer adds from the comma on; a name without a comma is kept
        // whole.
        type = type.substr(0, type.find(','));
        Log::Info("Tree node: {}", type);
        if (type == kBusType) {
            group.Children.emplace_back(ReadBus(item));
        } else if (type == kGroupType) {
            group.Children.emplace_back(ReadGroup(item));
        } else {
            throw JsonError(type + " is not a tree node");
        }
    }
    return group;
}

}  // namespace

std::string Data_BusGroupTree::ToString() const {
    // A tree with no children still gives an object with an empty array, unlike no tree.
    return Tree ? Json::Object({{kChildrenMember, WriteChildren(*Tree)}}).Dump() : "";
}

bool Data_BusGroupTree::Read(std::string_view text) {
    try {
        // Assigned after the whole text has been read, so a failure halfway leaves the old tree.
        Tree = ReadGroup(Json::Parse(text));
        return true;
    } catch (const JsonError& failure) {
        Log::Error("Can't convert: {}", failure.what());
        return false;
    }
}

}  // namespace lanehop
