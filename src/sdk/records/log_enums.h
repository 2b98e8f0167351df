// The enumerations that analytics records carry. They travel by name.
#pragma once

#include <boost/describe.hpp>

namespace lanehop {

enum class AdType { Banner, Interstitial, Reward, AppOpen, Native };
BOOST_DESCRIBE_ENUM(AdType, Banner, Interstitial, Reward, AppOpen, Native)

enum class LevelStatus { Fail, Pass, ReplayPass, ReplayFail, Skip };
BOOST_DESCRIBE_ENUM(LevelStatus, Fail, Pass, ReplayPass, ReplayFail, Skip)

enum class FlowType { Source, Sink };
BOOST_DESCRIBE_ENUM(FlowType, Source, Sink)

template <class Enum>
const char* LoggedName(Enum value) {
    return boost::describe::enum_to_string(value, "");
}

}  // namespace lanehop
