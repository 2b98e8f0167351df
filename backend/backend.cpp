/*
 * Owns the parts of a running back end and carries outside calls onto the game server's thread.
 * The constructor builds options, store, game server and network together; afterwards
 * RequestPreview and the state queries go through Network::Run, so they take their turn with the
 * game server's own work. GetPorts and HttpEndpoint read the network and the options directly.
 */
#include "backend/backend.h"

#include <fmt/core.h>

#include "backend/log_limit.h"
#include "backend/transport/network.h"

namespace lanehop::backend {
namespace {

std::int64_t SystemMilliseconds() {
    return std::chrono::system_clock::now().time_since_epoch() / std::chrono::milliseconds(1);
}

Options WithDefaults(Options options) {
    if (!options.clock) options.clock = SystemMilliseconds;
    if (!options.log)
        options.log = [](const std::string& line) { std::fprintf(stderr, "[backend] %s\n", line.c_str()); };
    // The limiter takes the clock, so the default clock must be filled in first. A caller's own
    // log is wrapped too.
    options.log = LimitLog(std::move(options.log), options.clock);
    return options;
}

}  // namespace

struct Backend::Running {
    explicit Running(Options given) : options(WithDefaults(std::move(given))) {}

    /// The answer, worked out on the game server's thread.
    template <class Question>
    auto Ask(Question question) {
        // The task fills this local by reference, so Run must not return before the task is done.
        decltype(question()) answer{};
        network.Run([&] { answer = question(); });
        return answer;
    }

    // Built top to bottom and destroyed in reverse: the server keeps references to the options and
    // the store, so both must outlive it.
    const Options options;
    Store store{options.stateFile};
    GameServer server{options, store};
    Network network{options, server, store};
};

Backend::Backend(Options options) : running_(std::make_unique<Running>(std::move(options))) {}

// Defaulted here because deleting a Running needs its full definition.
Backend::~Backend() = default;

Ports Backend::GetPorts() const { return running_->network.BoundPorts(); }

std::string Backend::HttpEndpoint() const {
    const std::string& address = running_->options.address;
    const bool isIpV6 = address.find(':') != address.npos;
    return fmt::format("http://{}:{}", isIpV6 ? "[" + address + "]" : address, GetPorts().http);
}

void Backend::RequestPreview(const std::string& levelText) {
    running_->network.Run([&] { running_->server.RequestPreview(levelText); });
}

std::vector<std::string> Backend::Devices() const {
    return running_->Ask([&] { return running_->store.Devices(); });
}

int Backend::LoginCount() const {
    return running_->Ask([&] { return running_->server.LoginCount(); });
}

int Backend::LeaderboardQuestions() const {
    return running_->Ask([&] { return running_->server.LeaderboardQuestions(); });
}

std::optional<std::string> Backend::Record(const std::string& deviceId, const std::string& kind) const {
    return running_->Ask([&] { return running_->store.Record(deviceId, kind); });
}

std::vector<std::string> Backend::UdpSessions() const {
    // The getter returns a reference, but the lambda's deduced return type is a plain set, so the
    // copy is made inside the task.
    const auto sessions = running_->Ask([&] { return running_->server.UdpSessions(); });
    return {sessions.begin(), sessions.end()};
}

std::vector<Preview> Backend::Previews() const {
    return running_->Ask([&] { return running_->store.Previews(); });
}

std::vector<LoggedEvent> Backend::Events() const {
    return running_->Ask([&] { return running_->store.Events(); });
}

}  // namespace lanehop::backend
