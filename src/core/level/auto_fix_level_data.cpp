/*
 * Multiplies x and y in every vehicle or garage line of the given level files and writes the files
 * back in place. Nothing marks a file as done, so each run scales again: 12 becomes 120, then
 * 1200.
 */
#include "core/level/auto_fix_level_data.h"

#include "core/level/data_level.h"
#include "engine/base/log.h"
#include "engine/io/files.h"

namespace lanehop::AutoFixLevelData {
namespace {

namespace fs = std::filesystem;

constexpr int kFactor = 10;

template <class Element>
bool Fix(std::span<const fs::path> files, const char* key) {
    for (const fs::path& file : files) {
        if (!file.filename().string().starts_with("level_")) continue;
        // A file that can't be read counts as empty text, which Parse rejects, so it is logged and
        // skipped without ending the run.
        std::optional<Data_Level> level = Data_Level::Parse(Files::Read(file).value_or(""), file.string());
        if (!level || !level->Has(key)) continue;

        for (std::string& line : level->lsEntity[key]) {
            Element element = Element::From(line);
            element.x *= kFactor;
            element.y *= kFactor;
            line = element.ToString();
        }
        // Files written before a failure stay scaled; a rerun must leave them out.
        if (!Files::Write(file, level->ToString())) return false;
        Log::Info("Data written to file: {}", file.string());
    }
    return true;
}

}  // namespace

bool FixBusLocalPosition(std::span<const fs::path> files) { return Fix<Data_Bus>(files, Data_Level::BUS); }
bool FixGaraLocalPosition(std::span<const fs::path> files) { return Fix<Data_Gara>(files, Data_Level::GARA); }

std::vector<fs::path> TextsIn(const fs::path& folder) {
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
        if (entry.path().extension() == ".txt") files.push_back(entry.path());
    // Directory iteration has no fixed order; sorting makes runs repeatable.
    std::ranges::sort(files);
    return files;
}

}  // namespace lanehop::AutoFixLevelData
