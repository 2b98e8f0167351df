#include <random>

#include <CLI/CLI.hpp>

#include "app/boot.h"
#include "engine/audio/audio.h"
#include "engine/io/settings.h"
#include "engine/window/window.h"

using namespace lanehop;

int main(int argc, char** argv) try {
    const std::string name = Settings().gameName;
    BootOptions options{.seed = std::random_device()()};

    CLI::App commandLine(name + ": tap the vehicles out of the jam and get every passenger a seat.", "lanehop");
    commandLine.set_version_flag("--version", name + " " + Settings().version);
    commandLine.add_option("--data-dir", options.dataFolder, "Keep saves here, not in the XDG data folder")
        ->type_name("DIR");
    CLI11_PARSE(commandLine, argc, argv);

    Window window(name);
    Audio::Open();
    Boot(options);
    window.Run();
    ShutDownGame();
    Audio::Close();
    return 0;
} catch (const std::exception& failure) {
    fmt::print(stderr, "lanehop: {}\n", failure.what());
    return 1;
}
