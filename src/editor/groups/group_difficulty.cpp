/*
 * Rates a vehicle group by looking up its number of distinct colours and of vehicles in a small
 * fixed table. The counts come from a recursive walk through the group's tree; the lookup is a
 * separate step that wants an exact match and does not interpolate.
 */
#include "editor/groups/group_difficulty.h"

#include <set>

namespace lanehop::GroupDifficulty {
namespace {

struct Entry {
    GroupStatistics statistics;
    float value;
};

// Each key is {colours, vehicles}. Vehicles of colours 1, 1 and 2 make {2, 3}, which gives 0.125;
// three of one colour make {1, 3}, which has no entry and gives kUnknown, as does an empty group
// with {0, 0}.
constexpr Entry kDifficultyEfficients[] = {
    {{1, 1}, 0},      {{1, 2}, 0},    {{2, 2}, 0.125f}, {{2, 3}, 0.125f}, {{3, 3}, 0.1875f},
    {{3, 4}, 0.375f}, {{4, 4}, 0.5f}, {{4, 5}, 0.75f},  {{5, 5}, 1.25f},
};

void Collect(const BusGroupEditorData& group, std::set<int>& colours, int& vehicles) {
    for (const IEnumerableTreeNode& child : group.Children) {
        if (const auto* bus = std::get_if<Data_Bus>(&child)) {
            colours.insert(bus->color);
            ++vehicles;
        } else {
            Collect(std::get<BusGroupEditorData>(child), colours, vehicles);
        }
    }
}

}  // namespace

float DifficultyEfficient(GroupStatistics statistics) {
    for (const Entry& entry : kDifficultyEfficients)
        if (entry.statistics == statistics) return entry.value;
    return kUnknown;
}

GroupStatistics Of(const BusGroupEditorData& group) {
    std::set<int> colours;
    int vehicles = 0;
    Collect(group, colours, vehicles);
    return {static_cast<int>(colours.size()), vehicles};
}

std::vector<GroupStatistics> TopLevelGroups(const BusGroupEditorData& root) {
    std::vector<GroupStatistics> groups;
    for (const IEnumerableTreeNode& child : root.Children)
        if (const auto* group = std::get_if<BusGroupEditorData>(&child)) groups.push_back(Of(*group));
    return groups;
}

}  // namespace lanehop::GroupDifficulty
