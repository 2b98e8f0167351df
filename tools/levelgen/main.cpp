// lanehop-levelgen: remakes the built-in levels and their two sheets, and prints how hard they came out.
#include <CLI/CLI.hpp>

#include "core/level/load_level_extensions.h"
#include "engine/io/files.h"
#include "engine/io/paths.h"
#include "engine/io/record.h"
#include "levelgen/generator.h"
#include "levelgen/level_file.h"
#include "levelgen/players.h"

namespace lanehop::levelgen {
namespace {

/// The levels are measured on other shuffles than they were tuned on.
constexpr int kGamesToMeasure = 1000;

void Store(const std::filesystem::path& file, std::string_view text) {
    // Ends the whole run through the handler in main, while levels stored before this stay remade.
    if (!Files::Write(file, text)) throw std::runtime_error(fmt::format("could not write {}", file.string()));
}

void StoreLevel(int level, const Draft& draft) {
    using namespace LoadLevelExtensions;
    const std::string name = std::to_string(level);
    Store(LocalLevelPath(kBuiltInVersion, name), Compress(name, ToLevel(draft).ToString()).value());
}

void StoreSheet(std::string_view name, Feature feature, auto rowFor) {
    std::vector<std::string> rows;
    // Goes over all levels, not just those being remade, since the sheet is overwritten as a
    // whole.
    for (int level = 1; level <= kLastLevel; ++level)
        if (const Recipe recipe = RecipeFor(level); recipe.Has(feature)) rows.push_back(ToJson(rowFor(recipe)));
    Store(Paths::Assets() / fmt::format("sheets/{}.json", name), fmt::format("[\n  {}\n]\n", fmt::join(rows, ",\n  ")));
}

void Remake(int first, int last) {
    fmt::print("level,family,vehicles,careless,greedy,jams\n");
    for (int level = first; level <= last; ++level) {
        // Progress goes to stderr so that it does not mix with the CSV on stdout.
        fmt::print(stderr, "\rLevel {} of {}", level, last);
        const Recipe recipe = RecipeFor(level);
        const Draft draft = Generate(recipe);
        StoreLevel(level, draft);
        // The seed is the same for every level, so a rerun on an unchanged draft repeats its odds.
        const Odds odds = MeasureOdds(draft, level, kGamesToMeasure, 0);
        fmt::print("{},{},{},{:.2f},{:.2f},{:.2f}\n", level, recipe.family->name, draft.MovesBefore(draft.Count()),
                   odds.carelessWins, odds.greedyWins, odds.jams);
    }
    fmt::print(stderr, "\n");
    StoreSheet("surprise_mission", Feature::SurpriseMission, SurpriseMissionFor);
    StoreSheet("dual_line_level", Feature::TwoDoors,
               [](const Recipe& recipe) { return DualLineLevelSheet{.level = recipe.level, .value = 1}; });
}

}  // namespace
}  // namespace lanehop::levelgen

// The try spans the whole function, so an exception thrown anywhere in Remake ends in one message
// and exit code 1.
int main(int argc, char** argv) try {
    using namespace lanehop::levelgen;
    // With no arguments everything is remade, and FIRST alone runs from there to the last level.
    int first = 1, last = kLastLevel;
    CLI::App app("Remakes the built-in levels in assets/, and prints how hard each came out, as CSV.");
    app.add_option("FIRST", first, "The first level to remake")->check(CLI::Range(1, kLastLevel));
    app.add_option("LAST", last, "The last")->check(CLI::Range(1, kLastLevel));
    // Returns from main by itself after --help or a bad argument, so nothing is written then.
    CLI11_PARSE(app, argc, argv);
    Remake(first, last);
    return 0;
} catch (const std::exception& failure) {
    // The leading line break gets off the progress line, which ends without one.
    fmt::print(stderr, "\nlanehop-levelgen: {}\n", failure.what());
    return 1;
}
