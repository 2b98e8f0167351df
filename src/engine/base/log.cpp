/*
 * Writes log lines to standard error and passes them to one listener, under a single lock that
 * also guards the settings.
 */
#include "engine/base/log.h"

#include <cstdlib>
#include <mutex>

#include "engine/base/immortal.h"

namespace lanehop::Log {
namespace {

struct State {
    std::recursive_mutex mutex;
    Listener listener;
    bool enabled = true;
    // Being set is enough, even to nothing; it is looked up once, at first use.
    const bool forced = std::getenv("LANEHOP_LOG") != nullptr;
};

}  // namespace

void Write(Level level, std::string_view line, bool always) {
    constexpr std::string_view kNames[] = {"info", "warning", "error", "exception"};
    State& state = Immortal<State>();
    // Held while the listener runs; being recursive, it lets a listener log in its turn.
    const std::scoped_lock lock(state.mutex);
    if (state.enabled || state.forced || always) fmt::print(stderr, "{}: {}\n", kNames[static_cast<int>(level)], line);
    // Hears each line, even when printing is off.
    if (state.listener) state.listener(level, line);
}

void SetEnabled(bool enabled) {
    State& state = Immortal<State>();
    const std::scoped_lock lock(state.mutex);
    state.enabled = enabled;
}

void SetListener(Listener listener) {
    State& state = Immortal<State>();
    const std::scoped_lock lock(state.mutex);
    state.listener = std::move(listener);
}

void Exception(std::string_view where, const std::exception& failure) {
    Write(Level::Exception, fmt::format("{}: {}", where, failure.what()));
}

}  // namespace lanehop::Log
