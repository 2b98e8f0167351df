// Log channels that tag their lines with a colour.
#pragma once

#include <string>
#include <string_view>

#include "engine/base/log.h"

namespace lanehop {

struct VesparLog {
    std::string_view color;  // "#rrggbb", or empty

    // Both branches become a string_view, so the tagged text is a temporary that lives only until
    // this statement ends. The message is passed as an argument, so braces in it are not read as a
    // format.
    void Info(std::string_view message) const { Log::Info("{}", color.empty() ? message : Colored(message)); }
    void Warning(std::string_view message) const { Log::Warning("{}", color.empty() ? message : Colored(message)); }
    void Error(std::string_view message) const { Log::Error("{}", Colored(message)); }

private:
    // CoreLogger.Info("ready") logs "<color=#ecbd77> ready </color>".
    std::string Colored(std::string_view message) const {
        return fmt::format("<color={}> {} </color>", color, message);
    }
};

inline constexpr VesparLog CoreLogger{"#ecbd77"};
inline constexpr VesparLog AnalyticLogger{"#35adcf"};

}  // namespace lanehop
