// lanehop-fix-levels bus|gara [FILE...]: multiplies the positions of the vehicles or the garages by ten, in the files
// given or else in every "level_*" file among the game's levels.
#include "core/level/auto_fix_level_data.h"
#include "core/level/load_level_extensions.h"

int main(int argc, char** argv) {
    using namespace lanehop;

    const std::string_view kind = argc > 1 ? argv[1] : "";
    if (kind != "bus" && kind != "gara") {
        fmt::print(stderr, "usage: lanehop-fix-levels bus|gara [FILE...]\n");
        return 2;
    }
    std::vector<std::filesystem::path> files(argv + 2, argv + argc);
    if (files.empty()) files = AutoFixLevelData::TextsIn(LoadLevelExtensions::LocalLevelRoot());

    const auto fix = kind == "bus" ? AutoFixLevelData::FixBusLocalPosition : AutoFixLevelData::FixGaraLocalPosition;
    return fix(files) ? 0 : 1;
}
