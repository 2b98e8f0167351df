// lanehop-synth FOLDER: writes every sound of the game there. The build runs it.
#include <fmt/format.h>

#include "synth/render.h"
#include "synth/sound_book.h"

int main(int argc, char** argv) try {
    using namespace lanehop::synth;
    if (argc != 2) throw std::invalid_argument("give the folder to write the sounds to");
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    for (const auto& recipes : {Effects(), Music()})
        for (const Recipe& recipe : recipes) WriteWav(folder / (recipe.name + ".wav"), Render(recipe));
    return 0;
} catch (const std::exception& failure) {
    fmt::print(stderr, "lanehop-synth: {}\n", failure.what());
    return 1;
}
