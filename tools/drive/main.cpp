#include <cstdlib>

#include "drive/driver.h"
#include "engine/io/files.h"
#include "engine/io/paths.h"

namespace lanehop::drive {
namespace {

/// Of standard input only the first line, which may carry the options: the driver runs the rest as it comes.
std::string ReadScript(const std::string& name) {
    if (name == "-") return ReadInputLine().value_or("") + '\n';
    if (auto script = Files::Read(name)) return *script;
    Fail("cannot read {}", name);
}

std::string MakeTemporaryFolder() {
    std::string folder = std::filesystem::temp_directory_path() / "lanehop-drive-XXXXXX";
    if (!mkdtemp(folder.data())) Fail("cannot make {}", folder);
    return folder;
}

/// A folder of level versions whose "Original" is the game's own, so that a script can save group trees and make
/// versions without touching the repository's files.
std::string LevelsBesideTheGames() {
    const std::string folder = MakeTemporaryFolder();
    std::filesystem::create_directory_symlink(std::filesystem::canonical(Paths::Assets() / "levels/Original"),
                                              std::filesystem::path(folder) / "Original");
    return folder;
}

Run BeginRun(const Words& commandLine) {
    Run run{.script = ReadScript(ParseOptions(commandLine).script)};
    run.arguments = OptionsOf(run.script);  // first, so that the command line overrides them
    run.arguments.insert(run.arguments.end(), commandLine.begin(), commandLine.end());

    const Options options = ParseOptions(run.arguments);
    run.size = options.size;
    run.region = options.region;
    run.dataDir = options.dataDir.empty() ? MakeTemporaryFolder() : options.dataDir.string();
    if (options.editor) {
        run.editorDir = options.editorDir.empty() ? MakeTemporaryFolder() : options.editorDir.string();
        run.levelsDir = options.levels.empty() ? LevelsBesideTheGames() : options.levels.string();
    }
    return run;
}

}  // namespace
}  // namespace lanehop::drive

int main(int argc, char** argv) try {
    using namespace lanehop::drive;
    const std::optional<Run> inherited = InheritedRun();
    const Run run = inherited ? *inherited : BeginRun(Words(argv + 1, argv + argc));
    const Options options = ParseOptions(run.arguments);

    const bool passed = Driver(options, run).Play();
    if (options.dataDir.empty()) std::filesystem::remove_all(run.dataDir);
    if (options.editor && options.editorDir.empty()) std::filesystem::remove_all(run.editorDir);
    if (options.editor && options.levels.empty()) std::filesystem::remove_all(run.levelsDir);  // not the link's target
    return passed ? 0 : 1;
} catch (const std::exception& failure) {
    fmt::print(stderr, "lanehop-drive: {}\n", failure.what());
    return 1;
}
