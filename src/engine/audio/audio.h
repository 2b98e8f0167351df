// The sound device and the clips. Until it is opened, or without a device, all is silent but otherwise the same.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lanehop {

/// A sound of the game, by the name of its file in the `sounds` folder. It is read when it is first needed.
class AudioClip {
public:
    AudioClip() = default;
    explicit AudioClip(std::string name) : name_(std::move(name)) {}

    const std::string& Name() const { return name_; }
    /// Seconds at pitch 1; 0 when there is no such sound.
    float Length() const;
    /// False when empty, or when there is no such sound.
    explicit operator bool() const { return Length() > 0; }
    bool operator==(const AudioClip&) const = default;

private:
    std::string name_;
};

namespace Audio {

/// Called by the game's main. Returns whether there is a device.
bool Open();
/// Call once every AudioSource is gone.
void Close();

/// The names of the last few dozen clips started, oldest first, whether or not they could be heard.
const std::vector<std::string>& RecentlyPlayed();
void ForgetRecentlyPlayed();

}  // namespace Audio

}  // namespace lanehop
