// The log of the ad mediation. Its information lines exist only in builds made with ENABLE_DEBUG_LOG defined; the
// warnings, errors and exceptions are written in every build.
#pragma once

#include <exception>
#include <string_view>

#include "engine/base/log.h"

namespace lanehop::MediationLog {

inline void Log([[maybe_unused]] std::string_view message) {
#ifdef ENABLE_DEBUG_LOG
    lanehop::Log::Info("[mediation] {}", message);
#endif
}
inline void Warning(std::string_view message) { lanehop::Log::Warning("[mediation] {}", message); }
inline void Error(std::string_view message) { lanehop::Log::Error("[mediation] {}", message); }
inline void Exception(const std::exception& failure) { lanehop::Log::Exception("mediation", failure); }

/// Runs it; whatever it throws is logged here and goes no further.
template <class F>
void Guarded(F&& action) {
    try {
        action();
    } catch (const std::exception& failure) {
        Exception(failure);
    } catch (...) {
        Error("something that is no exception was thrown");
    }
}

}  // namespace lanehop::MediationLog
