// The log, and the guard that turns an exception into a log line. Safe to use from any thread.
#pragma once

#include <exception>
#include <functional>
#include <string_view>

#include <fmt/format.h>

namespace lanehop {

namespace Log {

/// `Exception` is a failure nobody expected, caught by a guard; an `Error` can be part of normal play.
enum class Level { Info, Warning, Error, Exception };
using Listener = std::function<void(Level, std::string_view)>;

/// `always` prints the line even while output is off.
void Write(Level level, std::string_view line, bool always = false);

/// Whether lines go to standard error (they do at first). LANEHOP_LOG=1 in the environment keeps them on.
void SetEnabled(bool enabled);
/// The one listener hears every line, even while output is off. An empty one removes it.
void SetListener(Listener listener);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}
void Exception(std::string_view where, const std::exception& failure);

/// An error that the player must hear of, such as saves that cannot be written: printed even while output is off.
template <class... Args>
void Alert(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...), true);
}

}  // namespace Log

/// Runs `work`. If it throws, logs that under `where` and returns false.
template <class Work>
bool Guarded(std::string_view where, Work&& work) {
    try {
        work();
        return true;
    } catch (const std::exception& failure) {
        Log::Exception(where, failure);
        return false;
    }
}

}  // namespace lanehop
