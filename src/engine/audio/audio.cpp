/*
 * Opens the sound device through OpenAL, keeps the WAV files it has read in a table by name, and
 * plays them through one source per voice. A sound goes from file to samples when its length or
 * its playing first needs it, and from samples to a device buffer when a voice first plays it. The
 * table, the device and the list of recent names are shared by the whole process. Lengths and
 * recent names work without a device.
 */
#include "engine/audio/audio.h"

#include <cstdarg>
#include <cstdlib>
#include <map>

#include <AL/al.h>
#include <AL/alc.h>
#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>
#include <SDL_audio.h>
#include <alsa/error.h>

#include "engine/audio/voice.h"
#include "engine/base/immortal.h"
#include "engine/io/paths.h"
#include "engine/loop/application.h"

namespace lanehop {
namespace {

constexpr std::size_t kRememberedSounds = 32;

struct Sound {
    std::vector<std::int16_t> samples;  // mono; let go once the device has them
    int rate = 1;
    float length = 0;
    ALuint buffer = 0;
};

struct State {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    std::map<std::string, Sound> sounds;
    std::vector<std::string> recentlyPlayed;
};

State& Get() { return Immortal<State>(); }

/// An empty sound if the file is missing or is not 16-bit mono.
Sound Read(const std::filesystem::path& file) {
    SDL_AudioSpec format;
    Uint8* bytes = nullptr;
    Uint32 size = 0;
    if (!SDL_LoadWAV(file.c_str(), &format, &bytes, &size)) return {};
    // Frees SDL's bytes on both returns below; the samples are copied out before that.
    const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> data(bytes, SDL_FreeWAV);
    if (format.format != AUDIO_S16SYS || format.channels != 1) return {};

    const auto* samples = reinterpret_cast<const std::int16_t*>(bytes);
    const std::size_t count = size / sizeof *samples;
    // Two bytes make a sample, so 88200 bytes at 44100 Hz are 44100 samples and last 1 second.
    return {{samples, samples + count}, format.freq, static_cast<float>(count) / static_cast<float>(format.freq)};
}

Sound& Load(const std::string& name) {
    const auto [entry, isNew] = Get().sounds.try_emplace(name);
    // A file that could not be read leaves its empty sound in the table, so it is not tried again
    // until Close clears the table. References into a map stay valid as others are added.
    if (isNew) entry->second = Read(Paths::Assets().parent_path() / "sounds" / (name + ".wav"));
    return entry->second;
}

ALuint Upload(Sound& sound) {
    if (sound.buffer) return sound.buffer;
    // Moves the samples out, so they are freed on return; alBufferData has made its own copy by
    // then. Rate and length stay behind for later calls.
    const auto samples = std::exchange(sound.samples, {});
    alGenBuffers(1, &sound.buffer);
    alBufferData(sound.buffer, AL_FORMAT_MONO16, samples.data(), static_cast<ALsizei>(std::span(samples).size_bytes()),
                 sound.rate);
    return sound.buffer;
}

void HoldWhilePaused(bool paused) { (paused ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(Get().device); }

/// OpenAL Soft tries ALSA first, and ALSA itself writes a dozen lines to standard error on a machine with no sound
/// card. Whether a device opened is all that matters, and OpenAL says that.
void IgnoreAlsa(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/, const char* /*format*/,
                ...) {}

}  // namespace

float AudioClip::Length() const { return name_.empty() ? 0 : Load(name_).length; }

bool Audio::Open() {
    State& state = Get();
    if (state.device) return true;
    // Having no device is no news to the player.
    setenv("ALSOFT_LOGLEVEL", "0", /*overwrite=*/0);
    snd_lib_error_set_handler(IgnoreAlsa);
    state.device = alcOpenDevice(nullptr);
    if (state.device) state.context = alcCreateContext(state.device, nullptr);
    // Reached with a null context also when no device opened. Close then returns at once, and
    // otherwise undoes whatever part did succeed.
    if (!state.context || !alcMakeContextCurrent(state.context)) {
        Close();
        return false;
    }
    Application::OnPause().Add(HoldWhilePaused);
    return true;
}

void Audio::Close() {
    State& state = Get();
    if (!state.device) return;
    Application::OnPause().Remove(HoldWhilePaused);
    // Whole entries go, not just their buffers: an uploaded sound has given up its samples, so
    // after another Open it must be read from its file again. This comes while the context is
    // still current, as deleting buffers needs one.
    for (const auto& [name, sound] : std::exchange(state.sounds, {}))
        if (sound.buffer) alDeleteBuffers(1, &sound.buffer);
    alcMakeContextCurrent(nullptr);
    if (state.context) alcDestroyContext(std::exchange(state.context, nullptr));
    alcCloseDevice(std::exchange(state.device, nullptr));
}

const std::vector<std::string>& Audio::RecentlyPlayed() { return Get().recentlyPlayed; }
void Audio::ForgetRecentlyPlayed() { Get().recentlyPlayed.clear(); }

Voice::~Voice() {
    // Once the device is closed, the source has gone with its context.
    if (source_ && Get().device) alDeleteSources(1, &source_);
}

void Voice::Play(const AudioClip& clip, bool loop, float gain, float pitch) {
    auto& recent = Get().recentlyPlayed;
    if (recent.size() == kRememberedSounds) recent.erase(recent.begin());
    recent.push_back(clip.Name());

    // Made at the first playing that finds a device, then reused for the voice's whole life.
    if (!source_ && Get().device) alGenSources(1, &source_);
    if (!source_) return;
    // OpenAL refuses to change the buffer of a source that is playing or paused.
    Stop();
    alSourcei(source_, AL_BUFFER, static_cast<ALint>(Upload(Load(clip.Name()))));
    alSourcei(source_, AL_LOOPING, loop);
    Adjust(gain, pitch);
    alSourcePlay(source_);
}

void Voice::Adjust(float gain, float pitch) {
    if (!source_) return;
    alSourcef(source_, AL_GAIN, gain);
    alSourcef(source_, AL_PITCH, pitch);
}

void Voice::Stop() {
    if (source_) alSourceStop(source_);
}

}  // namespace lanehop
