// lanehop-backend: the stand-in back end on its own, until it is interrupted.
#include <csignal>
#include <iostream>

#include <CLI/CLI.hpp>

#include "backend/backend.h"
#include "backend/input.h"

int main(int argc, char** argv) {
    using namespace lanehop::backend;

    Options options{.ports = {.game = 11116, .udp = 11118, .http = 11180}};
    std::filesystem::path previewFile;
    CLI::App command("Lane Hop's stand-in back end. It is neither encrypted nor authenticated.");
    // CLI11 copies these defaults into an option as it is added, so this comes first; the help
    // then shows the value that each variable already holds.
    command.option_defaults()->always_capture_default();
    command.add_option("--state", options.stateFile, "SQLite file to keep the state in; without it nothing is kept");
    command.add_option("--listen", options.address, "Numeric address to listen on");
    command.add_option("--port", options.ports.game, "Port of the game server; 0 for any");
    command.add_option("--udp-port", options.ports.udp, "Port of its side channel; 0 for any");
    command.add_option("--http-port", options.ports.http, "Port of the event log and the A/B service; 0 for any");
    command.add_option("--levels", options.levelsFolder, "Folder of \"level N.txt\" files; sub-folders are A/B sets")
        ->check(CLI::ExistingDirectory);
    command.add_option("--ab", options.abFile, "JSON file with the A/B answer")->check(CLI::ExistingFile);
    command.add_option("--ad-units", options.adUnitsFile, "JSON file of the primary ad network's units")
        ->check(CLI::ExistingFile);
    command.add_option("--ad-floors", options.adFloorsFile, "JSON file of the second ad network's floor units")
        ->check(CLI::ExistingFile);
    command.add_option("--native-ads", options.nativeAdsFile, "JSON file of the native ads' configuration")
        ->check(CLI::ExistingFile);
    command.add_option("--packs", options.packsFile, "JSON file of the packs on offer")->check(CLI::ExistingFile);
    command.add_option("--leaderboard", options.leaderboardFile, "JSON file of the leaderboards' filler players")
        ->check(CLI::ExistingFile);
    command.add_option("--calendar", options.calendarFile, "JSON file of the seasons of the seasonal offers")
        ->check(CLI::ExistingFile);
    command.add_option("--preview", previewFile, "Ask players for a picture of the level with this readable text")
        ->check(CLI::ExistingFile);
    // Returns from main on a bad argument, and after --help too, before the back end exists.
    CLI11_PARSE(command, argc, argv);

    // Blocked before the back end's thread starts, so that only the wait below sees them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // Threads inherit this mask. A signal left unblocked would take its default action and end the
    // process without running Backend's destructor.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    try {
        Backend backend(options);
        // A file that cannot be read ends the run: backend is destroyed on the way to the handler
        // below.
        if (!previewFile.empty()) backend.RequestPreview(ReadFile(previewFile));
        // Asked back, because a port given as 0 has its real number only once it is bound.
        const Ports ports = backend.GetPorts();
        // std::endl flushes, so that a program reading this through a pipe has the ports before
        // sigwait blocks.
        std::cout << "Listening on " << options.address << ": game " << ports.game << ", udp " << ports.udp << ", http "
                  << ports.http << std::endl;
        int received = 0;
        // Takes a pending signal instead of letting it act; one that came during the start is
        // still pending and ends the wait at once. Leaving the block then destroys backend, and
        // main returns 0.
        sigwait(&stopSignals, &received);
    } catch (const std::exception& failure) {
        std::cerr << "lanehop-backend: " << failure.what() << '\n';
        return 1;
    }
}
