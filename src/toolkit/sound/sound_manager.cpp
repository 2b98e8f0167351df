/*
 * Plays effects through a pool of sources that grows on demand, and music through one looping
 * source. The two feed separate mixer groups, so a switch changes a group's volume and leaves its
 * sources running.
 */
#include "toolkit/sound/sound_manager.h"

#include "platform/haptics.h"
#include "toolkit/sound/setting_manager.h"

namespace lanehop::inline KivVesparToolkit {
namespace {

constexpr int kFirstSources = 5;
constexpr float kTimeToReachSnapshot = 0.5f;

void Start(AudioSource& source, const AudioClip& clip, float pitch) {
    source.SetClip(clip);
    source.SetPitch(pitch);
    source.Play();
}

}  // namespace

void SoundManager::OnInstanceCreated() {
    musicSource_ = &GetNode().Add<AudioSource>(&musicOutput_);
    musicSource_->SetLoop(true);
    for (int i = 0; i < kFirstSources; ++i) AddSource();

    // Applied at once, so that a player who has switched sound off hears none of it at launch.
    const SettingManager& settings = SettingManager::Instance();
    TurnOnSfx(settings.SfxOn());
    // Set directly because TurnOnMusic would fade over half a second, and music could be heard
    // meanwhile.
    musicOutput_.SetVolume(settings.MusicOn() ? 1 : 0);
    // The switch as stored now: the preferences may have been opened again since the settings were first asked.
    Haptics::SetEnabled(settings.VibrateOn());
}

void SoundManager::PlaySfx(std::string_view soundKey, float pitch) { PlaySfx(AudioClip(std::string(soundKey)), pitch); }

void SoundManager::PlaySfx(const AudioClip& clip, float pitch) {
    // The clip is tested before a source is sought, so an unknown name cannot enlarge the pool.
    if (clip) Start(FreeSource(), clip, pitch);
}

void SoundManager::PlayMusicBG(std::string_view soundKey, float pitch) {
    // The music loops, so changing the track takes a StopMusic first.
    if (musicSource_->IsPlaying()) return;
    const AudioClip clip{std::string(soundKey)};
    if (!clip) return Log::Error("there is no music called {}", soundKey);
    Start(*musicSource_, clip, pitch);
}

void SoundManager::PlayMusicBG(int level, float pitch) {
    // Finds the first entry beyond the level, then steps back one. With entries at 0 and 11, level
    // 10 stops at 11 and steps back to 0, while level 15 runs to the end and steps back to 11. A
    // negative level has nothing before it.
    const auto later = soundData.listKeyBG.upper_bound(level);
    if (later == soundData.listKeyBG.begin()) return Log::Error("there is no music for level {}", level);
    PlayMusicBG(std::prev(later)->second, pitch);
}

void SoundManager::StopMusic() { musicSource_->Stop(); }

void SoundManager::ResumeMusic() {
    if (!musicSource_->IsPlaying()) musicSource_->Play();
}

void SoundManager::TurnOnSfx(bool state) { sfxOutput_.SetVolume(state ? 1 : 0); }
void SoundManager::TurnOnMusic(bool state) { musicOutput_.SetVolume(state ? 1 : 0, kTimeToReachSnapshot); }

// With five sources busy, a sixth effect adds a source, which stays in the pool for later effects.
AudioSource& SoundManager::FreeSource() {
    const auto free = std::ranges::find_if_not(sources_, &AudioSource::IsPlaying);
    return free != sources_.end() ? **free : AddSource();
}

AudioSource& SoundManager::AddSource() { return *sources_.emplace_back(&GetNode().Add<AudioSource>(&sfxOutput_)); }

}  // namespace lanehop::inline KivVesparToolkit
