/*
 * Reads a level from JSON, checks it as a whole in Parse, and hands out its lines by key. The list
 * and map getters decode the text anew on each call, and give an empty result for an absent key.
 */
#include "core/level/data_level.h"

#include "core/level/level_check.h"
#include "engine/base/immortal.h"
#include "engine/base/log.h"
#include "engine/io/record.h"

namespace lanehop {

// The member's name is also the key in the level files, so renaming it would change the format.
BOOST_DESCRIBE_STRUCT(Data_Level, (), (lsEntity))

std::string Data_Level::Indexed(std::string_view key, int index) { return fmt::format("{}{}", key, index); }

std::optional<Data_Level>& Data_Level::Cache() { return Immortal<std::optional<Data_Level>>(); }

std::optional<Data_Level> Data_Level::Parse(std::string_view text, std::string_view name) {
    std::optional<std::string> fault;
    try {
        const auto level = FromJson<Data_Level>(text);
        // A level without any keys is refused here, before its lines are checked.
        fault = level.lsEntity.empty() ? "it is empty" : FindFault(level);
        if (!fault) return level;
    } catch (const JsonError& error) {
        fault = error.what();
    }
    // Reached with `fault` set on either path, by the checks or by the JSON error, so it can be
    // dereferenced.
    Log::Error("Level \"{}\" is malformed: {}", name, *fault);
    return std::nullopt;
}

std::string Data_Level::ToString() const { return ToJson(*this); }

std::span<const std::string> Data_Level::Lines(std::string_view key) const {
    // The span points into this level, so it must not outlive the level or a change to these
    // lines.
    if (const auto* lines = lsEntity.Find(key)) return *lines;
    return {};
}

std::vector<int> Data_Level::IntList(std::string_view key) const {
    if (!Has(key)) return {};
    return Payload::ReadList(Lines(key).front()).value_or(std::vector<int>());
}

OrderedMap<int, int> Data_Level::IntMap(std::string_view key) const {
    if (!Has(key)) return {};
    return Payload::ReadMap(Lines(key).front()).value_or(OrderedMap<int, int>());
}

// A line that is no list is left out, so places in the result can differ from line numbers.
std::vector<std::vector<int>> Data_Level::IntLists(std::string_view key) const {
    std::vector<std::vector<int>> lists;
    for (const std::string& line : Lines(key))
        if (auto list = Payload::ReadList(line)) lists.push_back(std::move(*list));
    return lists;
}

std::optional<std::vector<int>> Payload::ReadList(std::string_view text) { return TryFromJson<std::vector<int>>(text); }

std::optional<OrderedMap<int, int>> Payload::ReadMap(std::string_view text) {
    return TryFromJson<OrderedMap<int, int>>(text);
}

std::string Payload::ToString(const std::vector<int>& list) { return ToJson(list); }
std::string Payload::ToString(const OrderedMap<int, int>& map) { return ToJson(map); }

}  // namespace lanehop
