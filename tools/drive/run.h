// One run of a script, which goes on across the restarts of the process that it asks for.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <boost/describe.hpp>

#include "drive/script.h"
#include "platform/store.h"

namespace lanehop::drive {

struct Run {
    Words arguments;
    std::string script;
    std::string dataDir;
    int linesDone = 0;
    int restarts = 0;
    // What the script has made of the phone.
    std::string size;
    bool online = true;
    int storeAnswer = 0;  // a StoreScript::Answer
    float storeDelaySeconds = StoreScript{}.delaySeconds;
    bool storeAnswersAtRandom = false;
};
BOOST_DESCRIBE_STRUCT(Run, (),
                      (arguments, script, dataDir, linesDone, restarts, size, online, storeAnswer, storeDelaySeconds,
                       storeAnswersAtRandom))

/// Replaces this process with a fresh one, which finds the run through InheritedRun. Nothing is flushed or destroyed.
[[noreturn]] void HandOver(const Run& run);
std::optional<Run> InheritedRun();

}  // namespace lanehop::drive
