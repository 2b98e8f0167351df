// The stand-in for the game server, the event log and the A/B service: real sockets in front, SQLite behind.
//
//     backend::Backend server({.stateFile = dataFolder / "backend.db"});
//     Connect("127.0.0.1", server.GetPorts().game);
//
// It serves between construction and destruction from two threads of its own, one for the game server and one for the
// HTTP services, so that no upload holds up a game, and may be called from any other thread. Each connection is
// answered in the order it asked, so the "v_pong" to a "v_ping" follows every earlier answer.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace lanehop::backend {

/// In Options, 0 asks for any free port.
struct Ports {
    std::uint16_t game = 0;  // Socket.IO over WebSocket, at "/qm_lane_hop/"
    std::uint16_t udp = 0;   // the side channel
    std::uint16_t http = 0;  // the event log and the A/B service
};

struct Options {
    /// The SQLite file, made with its folder if need be. Empty keeps the state in memory.
    std::filesystem::path stateFile;
    /// Numeric. Nothing is encrypted or authenticated, so think before leaving loopback.
    std::string address = "127.0.0.1";
    Ports ports;
    /// "level N.txt" files, in their stored form, that replace the game's own. A sub-folder holds the A/B set of its
    /// name. Read at each check; empty for none.
    std::filesystem::path levelsFolder;
    /// The A/B answer, {"configs": {"maxLives": 5}} at the least. Read at each request; empty for no remote values.
    std::filesystem::path abFile;
    /// The ad networks' documents, each served in the A/B answer as a JSON text under its key: the primary network's
    /// units ("moMulMaxAdUnitConfig"), the second network's floor list ("moMulAdmobMetaConfig") and the native ads'
    /// configuration ("moMulQvxAdsConfigsVer2"). Empty for none.
    std::filesystem::path adUnitsFile, adFloorsFile, nativeAdsFile;
    /// The packs on offer, as backend/game/packs.h shows. Read at each login; empty for none.
    std::filesystem::path packsFile;
    /// The seasons of the seasonal offers, as backend/game/calendar.h shows. Read at each login; empty for none.
    std::filesystem::path calendarFile;
    /// The filler players of the player leaderboards, as backend/game/leaderboard.h shows. Read at each request; empty
    /// for none.
    std::filesystem::path leaderboardFile;
    /// Milliseconds since 1970; the system's clock if empty. Called on the back end's threads, and by its destructor.
    std::function<std::int64_t()> clock;
    /// Takes a line about whatever was dropped or failed; standard error if empty. Called on the back end's threads,
    /// one line at a time. A flood is cut to a few lines a second by the clock above (log_limit.h).
    std::function<void(const std::string&)> log;
    /// In real time. A client is pinged this often, and dropped when its pong is later than the timeout.
    std::chrono::milliseconds pingInterval{25'000}, pingTimeout{20'000};
    /// Bytes of answers that may wait for a client that reads slowly, besides the one being written; and for all
    /// clients together. A client past the first is dropped, and past the second so is the one that holds most.
    std::size_t unsentLimit = 4 << 20, allUnsentLimit = 64 << 20;
};

/// A picture a client took of a level.
struct Preview {
    std::string level;  // the level's text in its stored form
    std::vector<std::uint8_t> jpeg;
};

/// One record of the event log.
struct LoggedEvent {
    std::string event;  // its table
    std::string data;   // a JSON object
};

class Backend {
public:
    /// Listens before it returns. Throws std::exception if a port is taken or the state cannot be opened.
    explicit Backend(Options options = {});
    /// Drops every connection. A new Backend with the same state file and ports is a restart.
    ~Backend();

    /// The ports it really listens on.
    Ports GetPorts() const;
    /// "http://ADDRESS:PORT": the base address of both HTTP services.
    std::string HttpEndpoint() const;

    /// Asks every player for a picture of the level with this readable text: those logged in before this returns,
    /// and the others as they log in, until a picture arrives. Replaces an earlier request.
    void RequestPreview(const std::string& levelText);

    /// Every device that has ever logged in, oldest first.
    std::vector<std::string> Devices() const;
    /// Accepted logins since this object was made, and questions for a player leaderboard.
    int LoginCount() const;
    int LeaderboardQuestions() const;
    /// The JSON of a device's latest record of one kind: "userInfo", "levelData", "dailyRewardData", "adventureData",
    /// "lives", "levelTracking", "companion", or a pack's, such as "economyClass", "revival" or "boosterPack1".
    std::optional<std::string> Record(const std::string& deviceId, const std::string& kind) const;
    /// The session ids that have announced themselves over UDP since this object was made.
    std::vector<std::string> UdpSessions() const;
    /// Oldest first.
    std::vector<Preview> Previews() const;
    /// Oldest first.
    std::vector<LoggedEvent> Events() const;

private:
    struct Running;
    std::unique_ptr<Running> running_;
};

}  // namespace lanehop::backend
