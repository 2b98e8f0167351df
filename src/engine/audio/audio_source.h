// Plays one clip at a time. Sound runs on real time, whatever the game's time scale.
#pragma once

#include "engine/audio/audio.h"
#include "engine/audio/mixer_group.h"
#include "engine/audio/voice.h"
#include "engine/scene/component.h"

namespace lanehop {

/// It stops when it is disabled, and holds still while the application is paused.
class AudioSource : public Component {
public:
    explicit AudioSource(Handle<MixerGroup> output = {}) : output_(std::move(output)) {}

    const AudioClip& GetClip() const { return clip_; }
    /// Stops what was playing.
    void SetClip(AudioClip clip);
    float Pitch() const { return pitch_; }
    /// 2 is an octave up and half as long.
    void SetPitch(float pitch);
    /// From the next Play on.
    void SetLoop(bool loop) { loop_ = loop; }
    float Volume() const { return fader_.Gain(); }
    /// 0..1, reached evenly over that many seconds.
    void SetVolume(float volume, float seconds = 0) { fader_.GlideTo(volume, seconds); }

    /// From the clip's beginning. Nothing happens without a clip.
    void Play();
    void Stop();
    /// Follows the frame clock and not the device, so it is the same with and without one.
    bool IsPlaying() const { return remaining_ > 0; }

protected:
    void OnDisabled() override { Stop(); }

private:
    void OnLateUpdate() override;
    float Gain() const;

    Handle<MixerGroup> output_;
    AudioClip clip_;
    Fader fader_;
    float pitch_ = 1;
    bool loop_ = false;
    float remaining_ = 0;  // seconds of the clip; endless for a loop
    Voice voice_;
};

}  // namespace lanehop
