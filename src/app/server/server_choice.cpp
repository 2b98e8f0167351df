/*
 * Writes the addresses of the chosen server into the settings. Having no server blanks every host,
 * while naming one changes only the game server's host and port. The embedded back end is started
 * first, because its ports are known only once it runs, and then all the addresses are pointed at
 * it.
 */
#include "app/server/server_choice.h"

#include <regex>

#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/io/paths.h"
#include "engine/io/settings.h"

namespace lanehop {

void UseNoServer() {
    Settings().serverHost = Settings().analyticsHost = Settings().abTestingHost = Settings().adPingHost = "";
}

void UseServer(std::string_view address) {
    // The groups are a plain host, an IPv6 address in brackets, and the port. "[::1]:7000" gives
    // ::1 and 7000, while a bare "::1" does not fit, as its colons could not be told from the
    // port's.
    const std::regex form(R"((?:([\w.-]+)|\[([\da-fA-F:.]+)\])(?::(\d{1,5}))?)");
    std::match_results<std::string_view::const_iterator> parts;
    const bool fits = std::regex_match(address.begin(), address.end(), parts, form);
    // Five digits at most always fit an int, so 70000 gets through here and is refused by the
    // range test below. Both settings are written only after that test, so a refused address
    // changes neither.
    const int port = fits && parts[3].matched ? std::stoi(parts[3]) : Settings().serverTcpPort;
    if (!fits || !std::in_range<std::uint16_t>(port) || port == 0)
        throw std::invalid_argument(fmt::format("\"{}\" is not HOST or HOST:PORT", address));

    Settings().serverHost = parts[1].matched ? parts[1] : parts[2];
    Settings().serverTcpPort = port;
}

EmbeddedBackend::EmbeddedBackend(const std::filesystem::path& levelsFolder, const std::filesystem::path& calendarFile,
                                 const std::filesystem::path& abFile, std::function<std::int64_t()> clock)
    : options_{.stateFile = Paths::Data() / "backend.db",
               .levelsFolder = levelsFolder,
               .abFile = abFile,
               .adUnitsFile = Paths::Assets() / "ad_units.json",
               .adFloorsFile = Paths::Assets() / "admob_floors.json",
               .nativeAdsFile = Paths::Assets() / "native_ads.json",
               .packsFile = Paths::Assets() / "packs.json",
               .calendarFile = calendarFile.empty() ? Paths::Assets() / "calendar.json" : calendarFile,
               .leaderboardFile = Paths::Assets() / "leaderboard_players.json",
               .clock = clock ? std::move(clock) : WallClock::NowMilliseconds,
               .log = [](const std::string& line) { Log::Warning("Back end: {}", line); }} {
    Start();
    // The ports actually taken are kept in the options, so that a later Start asks for the same
    // ones and the settings stay right.
    options_.ports = running_->GetPorts();

    AppSettings& settings = Settings();
    settings.serverHost = options_.address;
    settings.serverTcpPort = options_.ports.game;
    settings.serverUdpPort = options_.ports.udp;
    settings.analyticsHost = settings.abTestingHost = settings.adPingHost = running_->HttpEndpoint();
}

void EmbeddedBackend::Start() {
    // Does nothing while the back end runs.
    if (!running_) running_.emplace(options_);
}

}  // namespace lanehop
