/*
 * Works out a gain from the clock whenever asked, so a glide needs no update each frame.
 */
#include "engine/audio/mixer_group.h"

#include "engine/base/math.h"
#include "engine/base/time.h"

namespace lanehop {

float Fader::Gain() const {
    const double now = Time::RealNow();
    if (now >= endTime_) return to_;
    return Lerp(from_, to_, static_cast<float>((now - startTime_) / (endTime_ - startTime_)));
}

void Fader::GlideTo(float gain, float seconds) {
    // Read before the fields change, so a new glide starts from wherever the old one had got to.
    from_ = Gain();
    to_ = Clamp01(gain);
    startTime_ = Time::RealNow();
    endTime_ = startTime_ + seconds;
}

}  // namespace lanehop
