/*
 * Plays the server against the client's session link and checks what the link sends, when it falls
 * silent and when it replaces its session. Most tests feed events in through the signals of a
 * scripted channel and read back a list of event names with sequence numbers, which shows both
 * order and numbering. The channel belongs to the session, so a replaced session brings a new
 * channel with an empty list. One test runs the real Socket.IO channel over a scripted socket
 * instead, and the last one uses real UDP sockets on the loopback interface.
 */
#include <array>
#include <deque>

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <poll.h>
#include <unistd.h>

#include "engine/io/settings.h"
#include "net/net_monobehavior.h"
#include "net/session/session_messages.h"
#include "net/session/v_client_manager.h"
#include "net/transport/v_socket_io_channel.h"
#include "support/scripted_socket.h"
#include "toolkit/toolkit_test.h"

namespace lanehop {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The test plays the server through its signals.
struct ScriptedChannel : VChannel {
    void Start() override { closed = false; }
    // Raises the signal inside the call, so the session hears of its own disconnect just as it
    // would of a dropped connection.
    void Disconnect() override {
        closed = true;
        OnDisconnected();
    }
    // Notes a ping with number 2 as "v_ping 2". The whole payload is kept for the last message
    // only, for tests that need its ids or flags.
    void Emit(const std::string& event, const Json& payload) override {
        sent.push_back(fmt::format("{} {}", event, payload["seq"].AsInt64()));
        lastPayload = payload;
    }
    void Poll() override {}

    bool closed = true;
    std::vector<std::string> sent;  // event and sequence number
    Json lastPayload;
};

// Swaps in the scripted channel through the link's factory method, which is what makes the cast in
// Channel() valid.
class ScriptedLink : public NetMonobehavior {
    std::unique_ptr<VChannel> MakeChannel() override { return std::make_unique<ScriptedChannel>(); }
};

/// Its effect is to send a ping.
struct SCPoke : SCMessage {
    // The ping lands in the same list as acknowledgements, so the order of the list tells when the
    // effect ran.
    void OnData() override { VPing().Send(); }
    std::string GetEvent() const override { return "poke"; }
};
BOOST_DESCRIBE_STRUCT(SCPoke, (VMessage), ())

class Link : public ToolkitTest {
protected:
    // The link is a member with an initializer and so exists before this body. The 0.2 seconds
    // give it time to make the session that Channel() dereferences.
    Link() {
        VClientManager::Instance().Register<SCPoke>();
        RunSeconds(0.2);
    }

    // Looks the channel up afresh at each call. A reference kept across a change of session would
    // point into the old one.
    ScriptedChannel& Channel() { return static_cast<ScriptedChannel&>(link.Session()->GetChannel()); }
    void Receive(const std::string& event, std::string_view json = "{}") {
        Channel().OnEvent(event, Json::Parse(json));
    }
    std::vector<std::string> TakeSent() { return std::exchange(Channel().sent, {}); }

    // Takes away the session request, so tests start from an empty list. Numbering starts at 1
    // again once the server has answered, which is why the first message after this carries 1.
    void ShakeHands() {
        Channel().OnConnected();
        Receive("v_sc_init_session");
        TakeSent();
    }

    // No frame runs between the two SetPaused calls; only the clock moves. The link can thus learn
    // the length of the pause only from the clock, and gets 0.2 seconds afterwards to act on it.
    static void Pause(double seconds) {
        Application::SetPaused(true);
        WallClock::Skip(seconds);
        Application::SetPaused(false);
        RunSeconds(0.2);
    }

    NetMonobehavior& link = Root().AddChild("Link").Add<ScriptedLink>();
};

TEST(Channel, AFrameReadsAFewMegabytesAtMostAndLeavesTheRestForTheNext) {
    // The Engine.IO open packet and the Socket.IO connect packet come first, as in a real
    // connection; the prefix 42 below marks an event.
    std::deque<std::string> packets{R"(0{"pingInterval":25000,"pingTimeout":20000})", "40"};
    const std::string large =
        "42" + Json::Array(
                   {"large", Json::Object({{"texts", Json::Array(std::vector<Json>(3'000, std::string(1'000, 'x')))}})})
                   .Dump();
    packets.insert(packets.end(), 3, large);
    VSocketIOChannel channel({.host = "127.0.0.1", .port = 1, .path = "/"},
                             [&](const WebSocketAddress&) { return std::make_unique<ScriptedSocket>(packets); });
    Object listener;
    int heard = 0;
    channel.OnEvent.Add(listener.Bind([&](const std::string&, const Json&) { ++heard; }));
    channel.Start();
    channel.Poll();
    // Each large packet is about 3 MB, 3,000 texts of 1,000 characters. Two are read in the first
    // call, some 6 MB, and the third has to wait for the next.
    EXPECT_EQ(heard, 2);
    channel.Poll();
    EXPECT_EQ(heard, 3);
}

TEST_F(Link, SendsOnlyBetweenAHandshakeAndADropAndNumbersAboveAllItHasSeen) {
    Channel().OnConnected();
    VPing().Send();
    EXPECT_THAT(TakeSent(), ElementsAre("v_cs_init_session 1"));
    const Json firstId = Channel().lastPayload["sessionId"];

    Receive("v_sc_init_session", R"({"seq": 50})");
    Receive("poke");
    Receive("poke", R"({"seq": 10})");
    Receive("poke", R"({"seq": 2})");
    Channel().OnDisconnected();
    VPing().Send();
    Channel().OnConnected();
    // After the handshake numbering starts at 1 and ignores the 50 of the answer. The poke
    // numbered 10 lifts the next ping to 11, while the one numbered 2 does not pull it back from
    // 12. The ping sent while disconnected is dropped and uses no number, so the new request gets
    // 13.
    EXPECT_THAT(TakeSent(), ElementsAre("v_ping 1", "v_ping 11", "v_ping 12", "v_cs_init_session 13"));
    EXPECT_EQ(Channel().lastPayload["sessionId"], firstId);
}

TEST_F(Link, AcknowledgesBeforeOrAfterTheEffectAsAsked) {
    ShakeHands();
    Receive("poke", R"({"_id": "a", "r": 1})");
    Receive("poke", R"({"_id": "b", "r": 2})");
    // With r at 1 the response goes out before the ping, with r at 2 after it.
    EXPECT_THAT(TakeSent(), ElementsAre("cs_sc_response 1", "v_ping 2", "v_ping 3", "cs_sc_response 4"));
    EXPECT_EQ(Channel().lastPayload["_id"].AsString(), "b");
}

TEST_F(Link, ClosedByTheServerStaysClosed) {
    ShakeHands();
    Receive("v_sc_close_session", R"({"_id": "a", "r": 1})");
    // Far longer than the pause that makes an open link start afresh, yet it must not revive a
    // session the server has closed.
    Pause(600);
    VPing().Send();
    EXPECT_TRUE(Channel().closed);
    EXPECT_THAT(TakeSent(), IsEmpty());
}

TEST_F(Link, StartsAfreshAfterALongPauseOrAConnectItCannotUse) {
    const struct {
        const char* name;
        std::function<void()> event;
        bool replaced;
    } cases[] = {
        {"short pause", [] { Pause(118); }, false},
        {"long pause", [] { Pause(119); }, true},
        {"connect while active", [this] { Channel().OnConnected(); }, true},
        {"connect while offline",
         [this] {
             Channel().OnDisconnected();
             phone.network.reachable = false;
             Channel().OnConnected();
             RunSeconds(5);
             // Back before the checks, which want the channel of the new session to be started.
             phone.network.reachable = true;
         },
         true},
    };
    for (const auto& c : cases) {
        // The cases run on one link in turn. A case that replaced the session leaves one without a
        // handshake, so it is made up for here.
        if (!link.IsSessionActive()) ShakeHands();
        // A copy, because the session it comes from may be gone after the event.
        const std::string id = link.Session()->GetSessionId();
        c.event();
        RunSeconds(0.2);
        ASSERT_TRUE(link.Session()) << c.name;
        EXPECT_EQ(link.Session()->GetSessionId() != id, c.replaced) << c.name;
        EXPECT_FALSE(Channel().closed) << c.name;
    }
}

TEST_F(Link, AFutureRunsOnceEvenForALateAnswer) {
    VPing request;
    // Before the handshake there is nothing to wait for, so no future is given out.
    EXPECT_FALSE(link.Send(request, VFuture::PROCESSED));
    ShakeHands();
    int answers = 0;
    link.Send(request, VFuture::PROCESSED)->onResponse = owner.Bind([&] { ++answers; });
    const std::string answer = Json::Object({{"_id", Channel().lastPayload["_id"]}}).Dump();
    EXPECT_EQ(Channel().lastPayload["r"].AsInt(), 2);

    // Twenty seconds must not expire the future. An answer with another id leaves it waiting, the
    // first match runs it, and the repeat finds nothing left to run.
    RunSeconds(20);
    Receive("cs_sc_response", R"({"_id": "another"})");
    EXPECT_EQ(answers, 0);
    Receive("cs_sc_response", answer);
    Receive("cs_sc_response", answer);
    EXPECT_EQ(answers, 1);
}

/// A loopback socket on a free port.
struct UdpPeer {
    // The address starts with port 0, which lets the system choose a free port; getsockname then
    // writes the chosen one back so that others can send to it.
    UdpPeer() {
        socklen_t size = sizeof address;
        EXPECT_EQ(bind(handle, reinterpret_cast<sockaddr*>(&address), size), 0);
        getsockname(handle, reinterpret_cast<sockaddr*>(&address), &size);
    }
    ~UdpPeer() { close(handle); }

    // Waits up to ten seconds and returns an empty text if nothing comes. It also fills in the
    // sender, which is how the test learns the game's own address.
    std::string Receive(sockaddr_in& sender) const {
        pollfd readable{.fd = handle, .events = POLLIN};
        if (poll(&readable, 1, 10'000) != 1) return {};
        std::array<char, 1024> text;
        socklen_t size = sizeof sender;
        return {text.data(), static_cast<std::size_t>(recvfrom(handle, text.data(), text.size(), 0,
                                                               reinterpret_cast<sockaddr*>(&sender), &size))};
    }
    void Send(std::string_view text, const sockaddr_in& to) const {
        sendto(handle, text.data(), text.size(), 0, reinterpret_cast<const sockaddr*>(&to), sizeof to);
    }

    int handle = socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
};

TEST_F(Link, TheSideChannelAnnouncesItselfAndHearsOnlyTheServer) {
    const UdpPeer server, stranger;
    Settings().serverHost = "127.0.0.1";
    Settings().serverUdpPort = ntohs(server.address.sin_port);
    ShakeHands();
    RunSeconds(2.1);
    sockaddr_in game{};
    EXPECT_EQ(server.Receive(game),
              "v_cs_udp_init:" + link.Session()->GetSessionId() + R"(:{"_id":null,"seq":1,"r":0})");

    // A valid message from the wrong port, sent ahead of the server's. Had it been heard, a second
    // ping would show up in the list.
    stranger.Send("poke:{}", game);
    // The first three lack a separator, a known event and complete JSON. The ping caused by the
    // fourth shows that the bad ones did not stop the reading.
    for (const char* datagram : {"no separator", "unknown:{}", "poke:{", R"(poke:{"r":1})"})
        server.Send(datagram, game);
    RunUntil([&] { return !Channel().sent.empty(); }, 3600);
    EXPECT_THAT(TakeSent(), ElementsAre("v_ping 2"));
    EXPECT_TRUE(Logged("[UDP] Error processing message"));
    ReloadSettings();
}

}  // namespace
}  // namespace lanehop
