// A volume that several sources share, such as all effects or all music.
#pragma once

#include "engine/base/object.h"

namespace lanehop {

/// A gain that glides to where it is sent, on real time.
class Fader {
public:
    float Gain() const;
    void GlideTo(float gain, float seconds);

private:
    float from_ = 1, to_ = 1;
    double startTime_ = 0, endTime_ = 0;
};

class MixerGroup : public Object {
public:
    float Volume() const { return fader_.Gain(); }
    /// 0..1, reached evenly over that many real seconds.
    void SetVolume(float volume, float seconds = 0) { fader_.GlideTo(volume, seconds); }

private:
    Fader fader_;
};

}  // namespace lanehop
