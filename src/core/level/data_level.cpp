#include "core/level/data_level.h"

#include <charconv>
#include <utility>

#include <nlohmann/json.hpp>

#include "core/level/level_check.h"
#include "engine/base/immortal.h"
#include "engine/base/log.h"

namespace lanehop {
namespace {

using Document = nlohmann::ordered_json;

constexpr char kRootMember[] = "lsEntity";

Document ParseQuietly(std::string_view text) { return Document::parse(text, nullptr, /*allow_exceptions=*/false); }

bool IsInt(const Document& value) {
    if (value.is_number_unsigned()) return std::in_range<int>(value.get<std::uint64_t>());
    return value.is_number_integer() && std::in_range<int>(value.get<std::int64_t>());
}

}  // namespace

std::string Data_Level::Indexed(std::string_view key, int index) { return fmt::format("{}{}", key, index); }

std::optional<Data_Level>& Data_Level::Cache() { return Immortal<std::optional<Data_Level>>(); }

std::optional<Data_Level> Data_Level::Parse(std::string_view text, std::string_view name) {
    std::optional<Data_Level> level = FromJson(text);
    const std::optional<std::string> fault = level ? FindFault(*level) : "it is not the JSON of a level";
    if (!fault) return level;
    Log::Error("Level \"{}\" is malformed: {}", name, *fault);
    return std::nullopt;
}

std::optional<Data_Level> Data_Level::FromJson(std::string_view text) {
    const Document root = ParseQuietly(text);
    const auto entities = root.find(kRootMember);
    if (entities == root.end() || !entities->is_object()) return std::nullopt;

    Data_Level level;
    for (const auto& [key, lines] : entities->items()) {
        if (!lines.is_array() || !std::ranges::all_of(lines, &Document::is_string)) return std::nullopt;
        lines.get_to(level.lsEntity[key]);
    }
    return level;
}

std::string Data_Level::ToString() const {
    Document root;
    Document& entities = root[kRootMember] = Document::object();
    for (const auto& [key, lines] : lsEntity) entities[key] = lines;
    return root.dump();
}

std::span<const std::string> Data_Level::Lines(std::string_view key) const {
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

std::vector<std::vector<int>> Data_Level::IntLists(std::string_view key) const {
    std::vector<std::vector<int>> lists;
    for (const std::string& line : Lines(key))
        if (auto list = Payload::ReadList(line)) lists.push_back(std::move(*list));
    return lists;
}

std::optional<std::vector<int>> Payload::ReadList(std::string_view text) {
    const Document list = ParseQuietly(text);
    if (!list.is_array() || !std::ranges::all_of(list, IsInt)) return std::nullopt;
    return list.get<std::vector<int>>();
}

std::optional<OrderedMap<int, int>> Payload::ReadMap(std::string_view text) {
    const Document object = ParseQuietly(text);
    if (!object.is_object()) return std::nullopt;

    OrderedMap<int, int> map;
    for (const auto& [name, value] : object.items()) {
        const char* const last = name.data() + name.size();
        int key = 0;
        const auto [end, error] = std::from_chars(name.data(), last, key);
        if (error != std::errc() || end != last || !IsInt(value)) return std::nullopt;
        map[key] = value.get<int>();
    }
    return map;
}

std::string Payload::ToString(const std::vector<int>& list) { return Document(list).dump(); }

std::string Payload::ToString(const OrderedMap<int, int>& map) {
    Document object = Document::object();
    for (const auto& [key, value] : map) object[std::to_string(key)] = value;
    return object.dump();
}

}  // namespace lanehop
