// The driver's command line.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "drive/script.h"
#include "toolkit/scene/load_scene_manager.h"

namespace lanehop::drive {

struct Options {
    /// "-" is standard input.
    std::string script;
    /// Empty for a fresh temporary one.
    std::filesystem::path dataDir;
    std::uint64_t seed = 1;
    std::string size = "540x1170";
    /// The device's region, two capitals.
    std::string region = "US";
    /// The level to set the save to; 0 leaves it alone.
    int progress = 0;
    /// The same, and that level opens directly.
    int level = 0;
    /// Played in the place of that level's own file.
    std::filesystem::path levelFile;
    /// Use the embedded back end.
    bool backend = false;
    /// "HOST[:PORT]" of an outside game server. With neither there is no server.
    std::string server;
    std::string scene = SceneNames::kStart;
    /// Open the level editor, with its own data folder.
    bool editor = false;
    /// The editor's data folder; empty for a fresh temporary one.
    std::filesystem::path editorDir;
    /// The folder of level versions that the editor edits; empty for the game's own.
    std::filesystem::path levels;
    /// Where to write down the progress as the game plays; empty for nowhere.
    std::filesystem::path trail;
    /// Milliseconds to wait after each commit of the saves, so that a kill from outside falls between a frame's
    /// commits as often as anywhere else.
    int savePause = 0;
};

/// Of an option given twice, the later holds. After --help, or a complaint about the arguments, the process ends.
Options ParseOptions(Words arguments);

}  // namespace lanehop::drive
