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
    /// The editor's data folder; empty unless the editor runs.
    std::string editorDir;
    /// The folder of level versions that the editor edits.
    std::string levelsDir;
    int linesDone = 0;
    int restarts = 0;
    // What the script has made of the phone.
    std::string size;
    bool online = true;
    int storeAnswer = 0;  // a StoreScript::Answer
    float storeDelaySeconds = StoreScript{}.delaySeconds;
    /// The version the game is installed as; empty for that of the settings.
    std::string appVersion;
    std::string region = "US";              // empty: the device does not say
    int consentFailure = 0;                 // a ConsentScript::Failure
    std::optional<std::string> conversion;  // the attribution service's answer; nothing for its own
    bool conversionFails = false;
    bool storeAnswersAtRandom = false;
    std::string adMarket;  // the market's scripted prices and modes; empty for those of its settings file
    std::string adModesAtRandom;
    /// How far the server's clock is ahead of the phone's, once the owner has set the phone's clock.
    std::int64_t serverAheadMs = 0;
    /// "editor" or "game" once the script has switched between them; empty: as the options say.
    std::string opens;
    /// The files of each folder as noted: folder, then file, then a digest of its bytes.
    std::string notedFiles;
};
BOOST_DESCRIBE_STRUCT(Run, (),
                      (arguments, script, dataDir, editorDir, levelsDir, linesDone, restarts, size, online, storeAnswer,
                       storeDelaySeconds, appVersion, region, consentFailure, conversion, conversionFails,
                       storeAnswersAtRandom, adMarket, adModesAtRandom, serverAheadMs, opens, notedFiles))

/// Replaces this process with a fresh one, which finds the run through InheritedRun. Nothing is flushed or destroyed.
[[noreturn]] void HandOver(const Run& run);
std::optional<Run> InheritedRun();

}  // namespace lanehop::drive
