// The progress that the game has reached, written down as it plays, so that a run killed from outside can be compared
// with what its next launch finds in the saves. Between its lines go the game's promises: each move of gold or
// boosters that the game logs with its reason (a purchase granted, a claim paid, an ad's reward, a booster spent), as
// it is made and so before its frame saves it, so that a checker can hold every change of the progress against what
// was promised, up to a kill.
#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

namespace lanehop::drive {

class Trail {
public:
    /// Every this many frames a line is written even if nothing has changed, so the last line is never old.
    static constexpr int kBeatFrames = 6;

    /// Appends to the file; an empty path writes nothing.
    explicit Trail(const std::filesystem::path& file);

    /// Hears each line of the game's log, for the resources it grants and takes, and writes each as a line
    /// `{"promise":{"flow":"Source"|"Sink","why":...,"currency":...,"amount":N}}` at once. Any thread.
    void Heard(std::string_view line);

    /// After each frame: a line `{"frame":N,"progress":{...}}` when the progress has changed, a promise was heard,
    /// or on the beat. The promises before a line are that frame's. Each line reaches the file before the next frame
    /// runs. The progress is null until the saves are loaded.
    void Note(std::int64_t frame);

private:
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file_{nullptr, std::fclose};
    std::string last_;
    std::mutex fileMutex_;
    bool promised_ = false;
};

}  // namespace lanehop::drive
