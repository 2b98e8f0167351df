// Each kind of message that the server sends, at any size, as the client reads it after a login. The input's first
// line names the event; the byte after it swells the payload that the rest holds, so that the inputs reach lists, maps,
// texts and nesting far larger than libFuzzer would grow them by itself:
//   0              the payload as it is;
//   1 + 3k + s     with s 0, every list's and map's first entry repeated to 2^k entries in all (a map's under new
//                  keys); with s 1, every text repeated to 2^k bytes; with s 2, every value inside 2^k arrays.
// Whatever swells stops at a few megabytes. The session hands the message to the game's own handler, and then the
// player wins a level, for the saves and sends that the message changed.
#include <algorithm>
#include <deque>
#include <limits>

#include "harness.h"
#include "player/config/game_context.h"
#include "player/progress/wrapper_level.h"
#include "scripted_server.h"

namespace lanehop::fuzz {
namespace {

constexpr int kFramesToSettle = 30;
constexpr std::size_t kMostSwelledBytes = 4 << 20;
constexpr int kWidestSwell = 22;

/// A login's answers, as the back end gives them, ahead of the message.
constexpr std::string_view kLogin[] = {
    R"(0{"sid":"f","upgrades":[],"pingInterval":25000,"pingTimeout":20000,"maxPayload":1000000})",
    R"(40{"sid":"f"})",
    R"(42["v_sc_init_session",{"state":0,"_id":null,"seq":1,"r":0}])",
    R"(42["sc_login",{"login_status":0,"update_status":3,"error_message":"","_id":null,"seq":2,"r":0}])",
};

enum class Swell { Many, Long, Deep };

Json Swelled(const Json& value, Swell swell, std::size_t size) {
    const auto copies = [&](const Json& first) {
        return std::min(size, kMostSwelledBytes / std::max<std::size_t>(first.Dump().size(), 1));
    };
    Json swelled;
    if (value.IsArray()) {
        std::vector<Json> items;
        for (const Json& item : value.Items()) items.push_back(Swelled(item, swell, size));
        if (swell == Swell::Many && !items.empty())
            for (std::size_t copy = items.size(), most = copies(items.front()); copy < most; ++copy)
                items.push_back(items.front());
        swelled = Json::Array(std::move(items));
    } else if (value.IsObject()) {
        std::vector<Json::Member> members;
        for (const Json::Member& member : value.Members())
            members.push_back({member.key, Swelled(member.value, swell, size)});
        if (swell == Swell::Many && !members.empty())
            for (std::size_t copy = members.size(), most = copies(members.front().value); copy < most; ++copy)
                members.push_back({fmt::format("{}{}", members.front().key, copy), members.front().value});
        swelled = Json::Object(std::move(members));
    } else if (value.IsString() && swell == Swell::Long) {
        const std::string text = value.AsString().empty() ? "x" : value.AsString();
        std::string longer;
        while (longer.size() < std::min(size, kMostSwelledBytes)) longer += text;
        swelled = std::move(longer);
    } else {
        swelled = value;
    }
    if (swell == Swell::Deep)
        for (std::size_t depth = 0; depth < std::min<std::size_t>(size, 256); ++depth) swelled = Json::Array({swelled});
    return swelled;
}

void Receive(const std::string& event, int swell, std::string_view payloadText) {
    Json payload;
    try {
        payload = Json::Parse(payloadText);
    } catch (const JsonError&) {
        return;
    }
    if (swell > 0) {
        const int width = (swell - 1) / 3 % (kWidestSwell + 1);
        payload = Swelled(payload, static_cast<Swell>((swell - 1) % 3), std::size_t{1} << width);
    }

    Reinstall();
    CreateFeatures();
    RunFrames(1);
    std::deque<std::string> packets(std::begin(kLogin), std::end(kLogin));
    packets.push_back(fmt::format("42[{},{}]", Json(event).Dump(), payload.Dump()));
    ScriptedServer server(std::move(packets));
    server.Play(std::numeric_limits<int>::max());
    RunFrames(kFramesToSettle);

    WrapperLevel& player = GameContext::WrapperLevel();
    player.Play();
    player.WinLevel();
    RunFrames(kFramesToSettle);
}

}  // namespace
}  // namespace lanehop::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input = lanehop::fuzz::Text(data, size);
    const std::size_t lineEnd = input.find('\n');
    if (lineEnd == input.npos || lineEnd + 1 == input.size()) return 0;
    lanehop::fuzz::Receive(std::string(input.substr(0, lineEnd)), static_cast<std::uint8_t>(input[lineEnd + 1]),
                           input.substr(lineEnd + 2));
    return 0;
}
