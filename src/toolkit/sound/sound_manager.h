// The game's sound effects and its music.
//
//     SoundManager::Play(SoundKey::Tap);
//     SoundManager::Play(SoundName(SoundKey::CantMove, 2));
//     SoundManager::Instance().PlayMusicBG(level);
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_source.h"
#include "toolkit/context/singleton.h"
#include "toolkit/sound/sound_key.h"

namespace lanehop::inline KivVesparToolkit {

/// Every synthesised clip is an entry of the sound table, under its name; only the music needs listing.
struct SoundData {
    /// The music for the levels from each number on.
    std::map<int, std::string> listKeyBG = {{0, SoundName(SoundKey::Background)},
                                            {11, SoundName(SoundKey::Background_11)}};
};

class SoundManager : public PersistentSingleton<SoundManager> {
public:
    /// Plays an effect once. A name that has no clip plays nothing.
    static void Play(SoundKey key, float pitch = 1) { Play(SoundName(key), pitch); }
    static void Play(std::string_view soundKey, float pitch = 1) { Instance().PlaySfx(soundKey, pitch); }

    void PlaySfx(std::string_view soundKey, float pitch = 1);
    void PlaySfx(const AudioClip& clip, float pitch = 1);

    /// These do nothing while music is playing. Music that does not exist is logged.
    void PlayMusicBG(std::string_view soundKey, float pitch = 1);
    void PlayMusicBG(int level, float pitch = 1);
    void StopMusic();
    /// Plays the last music again, unless it is playing.
    void ResumeMusic();

    /// Effects are muted at once, music over half a second. SettingManager calls these; muted sounds still play.
    void TurnOnSfx(bool state);
    void TurnOnMusic(bool state);

    const AudioSource& MusicSource() const { return *musicSource_; }
    const MixerGroup& SfxOutput() const { return sfxOutput_; }
    const MixerGroup& MusicOutput() const { return musicOutput_; }
    int SourceCount() const { return static_cast<int>(sources_.size()); }

    SoundData soundData;

protected:
    void OnInstanceCreated() override;

private:
    AudioSource& FreeSource();
    AudioSource& AddSource();

    MixerGroup sfxOutput_, musicOutput_;
    AudioSource* musicSource_ = nullptr;
    std::vector<AudioSource*> sources_;
};

}  // namespace lanehop::inline KivVesparToolkit
