// One sound on the device. Used by AudioSource; without a device every call does nothing.
#pragma once

#include "engine/audio/audio.h"

namespace lanehop {

class Voice {
public:
    Voice() = default;
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;
    ~Voice();

    void Play(const AudioClip& clip, bool loop, float gain, float pitch);
    void Adjust(float gain, float pitch);
    void Stop();

private:
    unsigned source_ = 0;
};

}  // namespace lanehop
