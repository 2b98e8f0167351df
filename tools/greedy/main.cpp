// Plays levels in the real game as the greedy player, many games at once, and prints per level the games, the wins
// and the losses by kind, as tab-separated columns under a header.
#include <chrono>
#include <csignal>
#include <map>
#include <thread>

#include <CLI/CLI.hpp>

#include "greedy/games.h"

namespace lanehop::greedy {
namespace {

/// "12" or "20-30".
std::vector<int> ReadLevels(const std::vector<std::string>& words) {
    std::vector<int> levels;
    for (const std::string& word : words) {
        // "20-30" splits at index 2 into 20 and 30. Without a dash, find gives npos, so substr
        // takes the whole word and last equals first. "-5" leaves nothing before the dash, so stoi
        // throws and main reports it.
        const auto dash = word.find('-');
        const int first = std::stoi(word.substr(0, dash));
        const int last = dash == std::string::npos ? first : std::stoi(word.substr(dash + 1));
        if (first < 1 || last < first) throw std::invalid_argument("\"" + word + "\" is no level or range of levels");
        for (int level = first; level <= last; ++level) levels.push_back(level);
    }
    return levels;
}

int Main(int argc, char** argv) {
    std::filesystem::path driver;
    std::vector<std::string> levelWords;
    // hardware_concurrency may give 0 when the count is unknown; PlayAll then runs one player.
    int games = 20, parallel = static_cast<int>(std::thread::hardware_concurrency());
    std::uint64_t seed = 1;
    CLI::App app("Plays levels in the real game as a greedy player, through the driver, many games at once.",
                 "lanehop-greedy");
    // Options take these defaults when they are added, so this comes before them. It shows the
    // default values in the help.
    app.option_defaults()->always_capture_default();
    app.add_option("DRIVER", driver, "The driver program")->required();
    app.add_option("LEVELS", levelWords, "Levels, such as 12 or 20-30")->required();
    app.add_option("--games", games, "Games of each level; game i plays with the seed SEED + i")
        ->check(CLI::PositiveNumber.description(""));
    app.add_option("--parallel", parallel, "Games at once")->check(CLI::PositiveNumber.description(""));
    app.add_option("--seed", seed, "Of the first game of each level");
    CLI11_PARSE(app, argc, argv);

    // By default the signal would kill this process and every game in it. Ignored, the failed
    // write makes Ask return nothing, and only that game counts as failed.
    std::signal(SIGPIPE, SIG_IGN);  // a driver that fails closes its pipe
    std::vector<Game> all;
    for (const int level : ReadLevels(levelWords))
        for (int i = 0; i < games; ++i) all.push_back({level, seed + static_cast<std::uint64_t>(i)});

    const auto start = std::chrono::steady_clock::now();
    const std::vector<Ending> endings = PlayAll(driver, all, parallel);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    std::map<int, std::map<Ending, int>> byLevel;
    // endings[i] belongs to all[i]. The map also puts the rows in order of level, whatever the
    // order of the arguments.
    for (std::size_t i = 0; i < all.size(); ++i) ++byLevel[all[i].level][endings[i]];
    fmt::print("level\tgames\twins\tout of space\tout of time\tstuck\tfailed\n");
    // Not const, because operator[] adds a zero for an ending that no game had.
    for (auto& [level, counts] : byLevel)
        fmt::print("{}\t{}\t{}\t{}\t{}\t{}\t{}\n", level, games, counts[Ending::Won], counts[Ending::OutOfSpace],
                   counts[Ending::OutOfTime], counts[Ending::Stuck], counts[Ending::Failed]);
    // Flushed so that the table comes before the summary when both streams go to one place.
    std::fflush(stdout);
    fmt::print(stderr, "{} games in {:.1f} s: {:.2f} games a second, {} at once\n", all.size(), seconds,
               static_cast<double>(all.size()) / seconds, parallel);
    // Lost and stuck games are results and still exit with 0; a failed one gives 1.
    return std::ranges::count(endings, Ending::Failed) > 0 ? 1 : 0;
}

}  // namespace
}  // namespace lanehop::greedy

int main(int argc, char** argv) try {
    return lanehop::greedy::Main(argc, argv);
} catch (const std::exception& failure) {
    fmt::print(stderr, "lanehop-greedy: {}\n", failure.what());
    return 1;
}
