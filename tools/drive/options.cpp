/*
 * Turns the driver's arguments into an Options and ends the process itself for help or a bad
 * argument. ParseOptions keeps nothing between calls, which matters because a run goes through it
 * repeatedly: on the command line alone to find the script, on the script's own options with the
 * command line behind them, and again on the list stored in the Run. The help's footer is put
 * together from the subjects' tables on each call.
 */
#include "drive/options.h"

#include <CLI/CLI.hpp>

#include "drive/subjects/subjects.h"

namespace lanehop::drive {
namespace {

// The text opens with a line break, which after the one that ends the command list leaves a blank
// line between them.
constexpr char kLineByLine[] = R"(
With - the driver runs each line of standard input as it arrives, and flushes what it prints.

On a level, the state has vehicles (localId, color, hidden, seats, blocked, free, convoy), pins (id, blocked, free),
queue (for each door the colours on show, front first; -1 for a hidden one), lots, moves and loss. A vehicle or pin is
free when a tap now sends it off, by the game's own check of a tap.
)";

// A command added to a subject's table shows up here by itself. The usage is padded to 29 columns;
// a longer one is not cut but pushes its help to the right.
std::string CommandList() {
    std::string list = "Commands:\n";
    for (const Subject& subject : AllSubjects())
        for (const Command& command : subject.commands)
            list += fmt::format("  {:<29} {}\n", command.usage, command.help);
    return list;
}

}  // namespace

// The list is taken by value because parsing reverses it and uses it up, while the caller's Run
// still needs its own.
Options ParseOptions(Words arguments) {
    Options options;
    CLI::App app("Plays a script against the real game, with no window and on a virtual clock.", "lanehop-drive");
    app.footer(CommandList() + kLineByLine);
    // This has to come before the options are added, since each copies these settings when it is
    // made. The default in the help is what the field holds at that moment, so it follows the
    // initialisers in Options.
    app.option_defaults()->always_capture_default()->take_last();
    app.add_option("SCRIPT", options.script, "The script, or - for standard input")->required();
    app.add_option("--data-dir", options.dataDir, "The data folder; by default a temporary one")
        ->type_name("DIR")
        ->default_str("");
    app.add_option("--seed", options.seed, "For the game's randomness and the monkey's")->type_name("N");
    app.add_option("--size", options.size, "The screen, in pixels")->type_name("WxH");
    app.add_option("--region", options.region, "The device's region, such as DE")->type_name("CODE");
    // A given level must be positive, so 0 in the field can only mean that the option is absent.
    app.add_option("--progress", options.progress, "Set the save to level N and launch as usual")
        ->type_name("N")
        ->default_str("")
        ->check(CLI::PositiveNumber.description(""));
    app.add_option("--level", options.level, "Set the save to level N and open that level directly")
        ->type_name("N")
        ->default_str("")
        ->check(CLI::PositiveNumber.description(""));
    app.add_option("--level-file", options.levelFile, "Store this file as the downloaded form of that level")
        ->type_name("FILE")
        ->default_str("");
    app.add_flag("--backend", options.backend, "Use the embedded back end; by default there is no server");
    // The excluded flag is looked up by name, so --backend must already have been added.
    app.add_option("--server", options.server, "Use that game server, and run in real time")
        ->type_name("HOST[:PORT]")
        ->excludes("--backend");
    app.add_option("--trail", options.trail, "Append a line of JSON here whenever the progress changes")
        ->type_name("FILE")
        ->default_str("");
    app.add_option("--scene", options.scene, "The first scene; Gallery shows the interface kit")->type_name("NAME");
    app.add_flag("--editor", options.editor, "Open the level editor; --data-dir stays the player's");
    app.add_option("--editor-dir", options.editorDir, "The editor's data folder; by default a temporary one")
        ->type_name("DIR")
        ->default_str("");
    app.add_option(
           "--levels", options.levels,
           "The level versions that the editor edits; by default a temporary folder whose Original is the game's")
        ->type_name("DIR")
        ->default_str("");

    try {
        std::ranges::reverse(arguments);  // the parser takes them from the back
        app.parse(arguments);
    } catch (const CLI::ParseError& outcome) {
        // Help arrives as a ParseError too, but with code 0. The parser's various error codes all
        // become 1, the same as a failed run.
        std::exit(app.exit(outcome) == 0 ? 0 : 1);
    }
    return options;
}

}  // namespace lanehop::drive
