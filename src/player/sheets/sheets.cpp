#include "player/sheets/sheets.h"

#include "engine/io/files.h"

namespace lanehop {
namespace {

template <class Row>
void Load(std::string_view name, int Row::*key) {
    const std::string file = fmt::format("sheets/{}.json", name);
    typename Row::Dictionary rows;
    for (const Row& row : FromJson<std::vector<Row>>(Files::ReadAsset(file)))
        if (!rows.emplace(row.*key, row).second)
            throw std::runtime_error(fmt::format("{} has two rows for {}", file, row.*key));
    Row::SetDictionary(std::move(rows));
}

}  // namespace

void Deserializer::Deserialize() {
    Load<Adventure3DaySheet>("adventure_3_day", &AdventureSheet::id);
    Load<Adventure4DaySheet>("adventure_4_day", &AdventureSheet::id);
    Load<RescueBusSheet>("rescue_bus", &MilestoneSheet::id);
    Load<PinataPartySheet>("pinata_party", &MilestoneSheet::id);
    Load<SupriseMissionSheet>("surprise_mission", &SupriseMissionSheet::level);
    Load<DualLineLevelSheet>("dual_line_level", &DualLineLevelSheet::level);
}

}  // namespace lanehop
