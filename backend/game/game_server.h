// The game server's side of the conversation with each client. Knows events and their fields, but no sockets.
#pragma once

#include <list>
#include <set>

#include "backend/game/record_kinds.h"
#include "backend/input.h"
#include "backend/state/store.h"

namespace lanehop::backend {

class Session;
struct LiveEvent;

/// What the sessions share. It outlives them all.
class GameServer {
public:
    GameServer(const Options& options, Store& store) : options_(options), store_(store) {}

    void RequestPreview(std::string levelText);
    /// "EVENT:SESSION:JSON". Throws on anything but the announcement of a session that is open.
    void OnDatagram(std::string_view datagram);

    int LoginCount() const { return loginCount_; }
    int LeaderboardQuestions() const { return leaderboardQuestions_; }
    const std::set<std::string>& UdpSessions() const { return udpSessions_; }

private:
    friend Session;

    const Options& options_;
    Store& store_;
    std::list<Session*> sessions_;
    std::optional<std::string> wantedPreview_;
    std::set<std::string> udpSessions_;
    int loginCount_ = 0;
    int leaderboardQuestions_ = 0;
};

/// One client, from its connection until that drops.
class Session {
public:
    using Emit = std::function<void(std::string_view event, Json message)>;

    Session(GameServer& server, Emit emit);
    Session(const Session&) = delete;
    ~Session();

    /// Throws, having changed nothing, on a message that is unknown, malformed or out of turn.
    void OnMessage(const std::string& event, const Json& message);

private:
    friend GameServer;

    void Handle(const std::string& event, const Json& message);
    void OnInit(const Json& message);
    void OnPing(const Json&) { Send("v_pong", Json::object()); }
    void OnLogin(const Json& message);
    void OnUpdate(const RecordKind& kind, const Json& message);
    void OnCheckLevels(const Json& message);
    void OnGetLevelElo(const Json& message);
    void OnPreview(const Json& message);
    void OnRequireSuperVipPack(const Json& message);
    void OnCompanion(const Json& message);
    void OnPlayerLeaderboard(const Json& message);
    /// The event's record as held, or a new run of it, stored as it is made.
    Json HeldOrNewRun(const LiveEvent& live);
    void SendLiveEvent(const LiveEvent& live);
    static bool IsLiveEvent(const RecordKind& kind);
    /// The current level of a progress record; 0 for none.
    static int LevelOf(const Json& progress);

    void Send(std::string_view event, Json fields);
    void Answer(const Json& request, const std::string& text = {});
    void SendRecords(const Account& account);
    void SendPacks();
    void SendPreviewRequest();
    Json HeldRecord(const RecordKind& kind) const;
    std::int64_t NowSeconds() const { return server_.options_.clock() / 1000; }

    GameServer& server_;
    Store& store_;
    Emit emit_;
    std::string id_;      // empty before the handshake
    std::string device_;  // empty before the login
    std::int64_t seq_ = 0;
};

}  // namespace lanehop::backend
