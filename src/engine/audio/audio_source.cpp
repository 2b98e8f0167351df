/*
 * Plays a clip through a voice while keeping its own count of the clip's seconds left, which alone
 * decides whether it is playing.
 */
#include "engine/audio/audio_source.h"

#include <limits>

#include "engine/base/time.h"

namespace lanehop {
namespace {

constexpr float kLowestPitch = 0.05f;

}  // namespace

void AudioSource::SetClip(AudioClip clip) {
    Stop();
    clip_ = std::move(clip);
}

void AudioSource::SetPitch(float pitch) { pitch_ = std::max(pitch, kLowestPitch); }

void AudioSource::Play() {
    if (!clip_ || !IsLive()) return;
    remaining_ = loop_ ? std::numeric_limits<float>::infinity() : clip_.Length();
    voice_.Play(clip_, loop_, Gain(), pitch_);
}

void AudioSource::Stop() {
    remaining_ = 0;
    voice_.Stop();
}

float AudioSource::Gain() const { return Volume() * (output_ ? output_->Volume() : 1); }

void AudioSource::OnLateUpdate() {
    if (!IsPlaying()) return;
    // At pitch 2 a 3-second clip is over in 1.5 real seconds. A loop's infinity stays infinite, so
    // only Stop ends it.
    remaining_ -= Time::RealDelta() * pitch_;
    voice_.Adjust(Gain(), pitch_);
}

}  // namespace lanehop
