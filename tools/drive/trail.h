// The progress that the game has reached, written down as it plays, so that a run killed from outside can be compared
// with what its next launch finds in the saves.
#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

namespace lanehop::drive {

class Trail {
public:
    /// Every this many frames a line is written even if nothing has changed, so the last line is never old.
    static constexpr int kBeatFrames = 6;

    /// Appends to the file; an empty path writes nothing.
    explicit Trail(const std::filesystem::path& file);

    /// After each frame: a line `{"frame":N,"progress":{...}}` when the progress has changed, or on the beat. Each
    /// line reaches the file before the next frame runs. The progress is null until the saves are loaded.
    void Note(std::int64_t frame);

private:
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file_{nullptr, std::fclose};
    std::string last_;
};

}  // namespace lanehop::drive
