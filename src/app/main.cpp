/*
 * Reads the command line, settles the folders and the server, then opens the window and audio,
 * boots the game and runs it. The two file tools return before any server, window or audio exists.
 * The exit code is theirs if they ran, 0 after a normal game, and 1 for an exception that reaches
 * main.
 */
#include <chrono>
#include <random>

#include <CLI/CLI.hpp>

#include "app/boot.h"
#include "app/editor_wiring.h"
#include "app/server/server_choice.h"
#include "core/level/load_level_extensions.h"
#include "editor/editor_files.h"
#include "editor/editor_start_scene.h"
#include "editor/tools/editor_commands.h"
#include "engine/audio/audio.h"
#include "engine/io/paths.h"
#include "engine/io/settings.h"
#include "engine/window/window.h"

using namespace lanehop;

namespace {

/// Frames until the first scene is on screen: the first frame only opens it.
constexpr int kFirstSceneFrames = 2;

}  // namespace

int main(int argc, char** argv) try {
    // Taken before the options are read, so the time printed by --time-start includes parsing, the
    // server's start and the boot.
    const auto launched = std::chrono::steady_clock::now();
    const std::string name = Settings().gameName;
    std::filesystem::path dataFolder;
    std::string server;
    bool offline = false;
    bool timeStart = false;
    bool editor = false, compressTrees = false, compressLevels = false, artScale = false;
    std::string artCheck;
    EditorFolders editorFolders;

    CLI::App commandLine(name + ": tap the vehicles out of the jam and get every passenger a seat.", "lanehop");
    commandLine.set_version_flag("--version", name + " " + Settings().version);
    commandLine.add_option("--data-dir", dataFolder, "Keep saves here, not in the XDG data folder")->type_name("DIR");
    commandLine.add_option("--server", server, "Use that game server, not the built-in one")->type_name("HOST[:PORT]");
    commandLine.add_flag("--offline", offline, "Use no server at all")->excludes("--server");
    commandLine.add_flag("--time-start", timeStart, "Show the first scene, print how long that took, and quit");
    commandLine.add_flag("--editor", editor, "Open the level editor, which plays offline");
    commandLine.add_option("--editor-dir", editorFolders.data, "Keep the editor's saves here")->type_name("DIR");
    // The check refuses a missing folder while parsing; the empty description only keeps the
    // check's own label out of the help.
    commandLine.add_option("--levels", editorFolders.levels, "Edit the level versions of this folder")
        ->type_name("DIR")
        ->check(CLI::ExistingDirectory.description(""));
    commandLine.add_flag("--compress-trees", compressTrees,
                         "Rewrite the group trees of the edited versions in their stored form, and quit");
    commandLine.add_flag("--compress-levels", compressLevels,
                         "Rewrite the levels of every edited version in their stored form, and quit");
    commandLine
        .add_option("--art-check", artCheck,
                    "In the editor, paint every vehicle of each level loaded in that colour (Blue, Pink, ...)")
        ->type_name("COLOUR")
        ->needs("--editor");
    commandLine.add_flag("--art-scale", artScale, "With --art-check, show each vehicle at its plain model's scale")
        ->needs("--art-check");
    // The variables above get their values here. For --help, --version or a bad option this macro
    // returns from main.
    CLI11_PARSE(commandLine, argc, argv);

    if (!dataFolder.empty()) Paths::SetData(dataFolder);
    // --editor-dir and --levels count only with one of these three flags.
    if (editor || compressTrees || compressLevels) UseEditorFolders(editorFolders);
    if (!artCheck.empty()) EditorCommands::ArtCheckEachLoad(artCheck, artScale);
    // The designers' two file tools run on the editor's folders, with no window.
    if (compressTrees || compressLevels) {
        int failed = 0;
        // Both tools may run in one launch. The results are joined by |=, so a first result of 1
        // stays 1 when the second is 0.
        if (compressTrees) failed |= EditorCommands::CompressTree(EditorFiles::GroupRoot());
        if (compressLevels) failed |= EditorCommands::CompressData(LoadLevelExtensions::LocalLevelRoot());
        return failed;
    }
    // Declared outside the branch and before the window: locals are destroyed in reverse order, so
    // a started backend outlives the window.
    std::optional<EmbeddedBackend> backend;
    // The first match wins, so --editor plays without a server even if --server is given. With a
    // configured host and no flags, no branch runs.
    if (offline || editor) {
        UseNoServer();
    } else if (!server.empty()) {
        UseServer(server);
    } else if (Settings().serverHost.empty()) {
        Guarded("starting the built-in server", [&] { backend.emplace(); });  // the game plays on without it
    }

    Window window(name);
    Audio::Open();
    BootOptions boot{.seed = std::random_device()()};
    if (editor) boot.firstScene = EditorStartScene::kScene;
    Boot(boot);
    window.Run(timeStart ? kFirstSceneFrames : 0);
    if (timeStart) {
        const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - launched;
        // Doubled braces are fmt's way to print single ones: 412.34 ms gives
        // {"firstFrameMs":412.3}.
        fmt::print("{{\"firstFrameMs\":{:.1f}}}\n", took.count());
    }
    ShutDownGame();
    Audio::Close();
    return 0;
} catch (const std::exception& failure) {
    // The locals of main are already destroyed here.
    fmt::print(stderr, "lanehop: {}\n", failure.what());
    return 1;
}
