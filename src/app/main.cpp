#include <random>

#include <CLI/CLI.hpp>

#include "app/boot.h"
#include "app/server/server_choice.h"
#include "engine/audio/audio.h"
#include "engine/io/paths.h"
#include "engine/io/settings.h"
#include "engine/window/window.h"

using namespace lanehop;

int main(int argc, char** argv) try {
    const std::string name = Settings().gameName;
    std::filesystem::path dataFolder;
    std::string server;
    bool offline = false;

    CLI::App commandLine(name + ": tap the vehicles out of the jam and get every passenger a seat.", "lanehop");
    commandLine.set_version_flag("--version", name + " " + Settings().version);
    commandLine.add_option("--data-dir", dataFolder, "Keep saves here, not in the XDG data folder")->type_name("DIR");
    commandLine.add_option("--server", server, "Use that game server, not the built-in one")->type_name("HOST[:PORT]");
    commandLine.add_flag("--offline", offline, "Use no server at all")->excludes("--server");
    CLI11_PARSE(commandLine, argc, argv);

    if (!dataFolder.empty()) Paths::SetData(dataFolder);
    std::optional<EmbeddedBackend> backend;
    if (offline) {
        UseNoServer();
    } else if (!server.empty()) {
        UseServer(server);
    } else if (Settings().serverHost.empty()) {
        Guarded("starting the built-in server", [&] { backend.emplace(); });  // the game plays on without it
    }

    Window window(name);
    Audio::Open();
    Boot({.seed = std::random_device()()});
    window.Run();
    ShutDownGame();
    Audio::Close();
    return 0;
} catch (const std::exception& failure) {
    fmt::print(stderr, "lanehop: {}\n", failure.what());
    return 1;
}
