#include "core/level/bus_group_tree.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/base/log.h"

namespace lanehop {
namespace {

using Document = nlohmann::ordered_json;

constexpr char kTypeMember[] = "$type";
constexpr char kChildrenMember[] = "Children";
constexpr char kGroupType[] = "BusGroupEditorData";
constexpr char kBusType[] = "Data_Bus";
/// Far beyond any tree made by hand, and far short of the end of the stack.
constexpr int kMaxDepth = 100;

constexpr std::pair<const char*, int Data_Bus::*> kBusMembers[] = {
    {"color", &Data_Bus::color},   {"x", &Data_Bus::x},           {"y", &Data_Bus::y},
    {"rotate", &Data_Bus::rotate}, {"weight", &Data_Bus::weight}, {"localId", &Data_Bus::localId},
    {"id", &Data_Bus::id},
};

void WriteChildren(const BusGroupEditorData& group, Document& object) {
    Document& items = object[kChildrenMember] = Document::array();
    for (const IEnumerableTreeNode& child : group.Children) {
        Document& item = items.emplace_back();
        const auto* bus = std::get_if<Data_Bus>(&child);
        item[kTypeMember] = fmt::format("{}, LaneHop", bus ? kBusType : kGroupType);
        if (bus) {
            for (const auto& [name, member] : kBusMembers) item[name] = bus->*member;
        } else {
            WriteChildren(std::get<BusGroupEditorData>(child), item);
        }
    }
}

Data_Bus ReadBus(const Document& object) {
    Data_Bus bus;
    for (const auto& [name, member] : kBusMembers) bus.*member = object.value(name, bus.*member);
    return bus;
}

BusGroupEditorData ReadGroup(const Document& object, int depth) {
    if (depth > kMaxDepth) throw std::runtime_error("the groups are nested too deeply");
    BusGroupEditorData group;
    for (const Document& item : object.at(kChildrenMember)) {
        std::string type = item.at(kTypeMember);
        type = type.substr(0, type.find(','));
        Log::Info("Tree node: {}", type);
        if (type == kBusType) {
            group.Children.emplace_back(ReadBus(item));
        } else if (type == kGroupType) {
            group.Children.emplace_back(ReadGroup(item, depth + 1));
        } else {
            throw std::runtime_error(type + " is not a tree node");
        }
    }
    return group;
}

}  // namespace

std::string Data_BusGroupTree::ToString() const {
    if (!Tree) return {};
    Document root;
    WriteChildren(*Tree, root);
    return root.dump();
}

bool Data_BusGroupTree::Read(std::string_view text) {
    try {
        Tree = ReadGroup(Document::parse(text), 0);
        return true;
    } catch (const std::exception& failure) {
        Log::Error("Can't convert: {}", failure.what());
        return false;
    }
}

}  // namespace lanehop
