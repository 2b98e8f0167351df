/*
 * Render mixes the notes of all lines, adds the room, folds what passes the end of a loop back to
 * its start, and only then scales to the peak, since each earlier step changes the loudness.
 * Effects are trimmed last. PlayLine plays each different note of a line once and mixes copies in
 * at their times. WriteWav packs the finished samples. The noise generator starts from its default
 * seed for each note, so every run gives the same sounds.
 */
#include "synth/render.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <numbers>
#include <random>

#include "synth/notation.h"

namespace lanehop::synth {
namespace {

constexpr float kTurn = 2 * std::numbers::pi_v<float>;
constexpr float kSampleSeconds = 1.f / kSampleRate;
// Per second: a scoop shrinks to about a third in 1/55 s, or 18 ms.
constexpr float kScoopDecay = 55;
constexpr float kHighestHertz = 12'000;  // partials above it would only be shrill
constexpr float kInaudible = 1e-3f;
constexpr float kRoomSeconds = 1.5f;
constexpr float kFadeOutSeconds = 0.02f;

std::size_t SampleCount(double seconds) { return std::llround(seconds * kSampleRate); }

/// An S from 0 to 1: an envelope with no corner has no click.
float Smooth(float t) { return t >= 1 ? 1 : t * t * (3 - 2 * t); }

/// Noise through a band-pass filter, about as loud wherever the band lies.
class Breath {
public:
    float Next(float hertz) {
        constexpr float kDamping = 0.7f;
        // Held to 6 kHz, because this kind of filter becomes unstable when tuned too high for the
        // sample rate.
        const float tuning = 2 * std::sin(kTurn / 2 * std::min(hertz, kHighestHertz / 2) * kSampleSeconds);
        const float white = 2 * static_cast<float>(random_()) / static_cast<float>(random_.max()) - 1;
        low_ += tuning * band_;
        band_ += tuning * (white - low_ - kDamping * band_);
        soft_ += std::min(2 * tuning, 0.6f) * (band_ - soft_);
        // A higher band is also wider and lets more noise through; its power grows roughly with
        // tuning, so the amplitude is divided by the root.
        return soft_ / std::sqrt(tuning);
    }

private:
    std::minstd_rand random_;
    float low_ = 0, band_ = 0, soft_ = 0;
};

Samples PlayNote(const Line& line, float hertz, float seconds) {
    const Instrument& voice = line.instrument;
    const float end = seconds + voice.release;
    Samples samples(SampleCount(end));
    Breath breath;
    // Summed sample by sample, because the pitch moves during a note; computing it from t and the
    // current pitch would make the wave jump.
    double phase = 0;  // radians of the fundamental
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const float t = static_cast<float>(i) * kSampleSeconds;
        // The slide reaches its full size when the held part ends, and goes on through the
        // release.
        const float bend = voice.scoop * std::exp(-kScoopDecay * t) + line.slide * t / seconds +
                           voice.vibrato.depth * std::sin(kTurn * voice.vibrato.hertz * t);
        const float pitch = hertz * std::exp2(bend / 12);
        phase += kTurn * pitch * kSampleSeconds;

        const auto level = [t](const Partial& partial) { return partial.gain * std::exp(-partial.decay * t); };
        float tone = voice.breath.gain > 0 ? level(voice.breath) * breath.Next(pitch * voice.breath.ratio) : 0;
        // Tests the unbent hertz, so a partial is in or out for the whole note and a slide cannot
        // switch it midway. The marimba's 9.2 partial drops out from E6 up: 1319 * 9.2 is over
        // 12,000.
        for (const Partial& partial : voice.partials)
            if (hertz * partial.ratio < kHighestHertz)
                tone += level(partial) * static_cast<float>(std::sin(phase * partial.ratio));

        const float tremolo = 1 - voice.tremolo.depth * (1 - std::cos(kTurn * voice.tremolo.hertz * t)) / 2;
        // The second Smooth stays at 1 until the release begins, then falls to 0 at end.
        samples[i] = tone * tremolo * Smooth(t / voice.attack) * Smooth((end - t) / voice.release) * line.gain;
    }
    return samples;
}

void MixIn(Samples& mix, const Samples& sound, std::size_t at) {
    mix.resize(std::max(mix.size(), at + sound.size()));
    for (std::size_t i = 0; i < sound.size(); ++i) mix[at + i] += sound[i];
}

void PlayLine(Samples& mix, const Line& line, float loopSeconds) {
    const Tune tune = ReadTune(line.notes);
    // Counted in this line's own steps, and rounded because the division is inexact: 38.4 / 2.4
    // gives 16 bars of chords. Without a loop the tune is played once.
    const int steps = loopSeconds > 0 ? static_cast<int>(std::lround(loopSeconds / line.step)) : tune.steps;
    // The test for an empty tune comes first, as % by zero is undefined.
    if (tune.steps == 0 || steps % tune.steps != 0)
        throw std::invalid_argument("a line does not fill its loop: " + line.notes);

    std::map<std::pair<float, int>, Samples> played;  // a tune has few different notes
    for (int first = 0; first < steps; first += tune.steps) {
        for (const Note& note : tune.notes) {
            Samples& sound = played[{note.hertz, note.steps}];
            if (sound.empty()) sound = PlayNote(line, note.hertz, static_cast<float>(note.steps) * line.step);
            // Worked out from the loop's start each time, so rounding errors do not add up from
            // note to note.
            MixIn(mix, sound, SampleCount(line.start + double{line.step} * (first + note.step)));
        }
    }
}

/// Echoes that die away and grow duller, smeared until they cannot be told apart.
void AddRoom(Samples& dry, float amount) {
    // In samples, about 30 to 44 ms for the echoes. They share no common factor, so the repeats
    // seldom coincide.
    constexpr std::size_t kEchoDelays[] = {1301, 1637, 1811, 1931}, kSmearDelays[] = {223, 557};
    constexpr float kFeedback = 0.72f, kBrightness = 0.45f, kSmear = 0.6f;

    // Silence for the echoes to ring into. The longest ring goes round about 34 times in it, and
    // 0.72 to the 34th is near 0.00001.
    dry.resize(dry.size() + SampleCount(kRoomSeconds));
    Samples wet(dry.size());
    for (const std::size_t delay : kEchoDelays) {
        Samples ring(delay);
        float echo = 0;
        for (std::size_t i = 0; i < dry.size(); ++i) {
            float& stored = ring[i % delay];
            // A low-pass filter inside the feedback: each trip round the ring loses more treble.
            // The slot is read before it is overwritten, so it holds the sound from delay samples
            // ago.
            echo += kBrightness * (stored - echo);
            stored = dry[i] + kFeedback * echo;
            wet[i] += echo / std::size(kEchoDelays);
        }
    }
    // All-pass filters: they spread each echo in time but leave the balance of frequencies as it
    // is.
    for (const std::size_t delay : kSmearDelays) {
        Samples ring(delay);
        for (std::size_t i = 0; i < wet.size(); ++i) {
            const float delayed = ring[i % delay];
            ring[i % delay] = wet[i] + kSmear * delayed;
            wet[i] = delayed - kSmear * ring[i % delay];
        }
    }
    for (std::size_t i = 0; i < dry.size(); ++i) dry[i] += amount * wet[i];
}

void Normalize(Samples& samples, float peak) {
    // minmax on a range returns copies, so scaling in place does not disturb them. Samples from
    // -0.8 to 0.5 with a peak of 0.4 are halved.
    const auto [low, high] = std::ranges::minmax(samples);
    for (float& sample : samples) sample *= peak / std::max(-low, high);
}

// Needs normalized samples: kInaudible is an absolute level, and the sample at the peak stops the
// loop before the vector is empty.
void TrimSilence(Samples& samples) {
    while (std::abs(samples.back()) < kInaudible) samples.pop_back();
    const std::size_t fade = std::min(SampleCount(kFadeOutSeconds), samples.size());
    for (std::size_t i = 0; i < fade; ++i)
        samples[samples.size() - 1 - i] *= Smooth(static_cast<float>(i) / static_cast<float>(fade));
}

}  // namespace

Samples Render(const Recipe& recipe) {
    Samples mix;
    for (const Line& line : recipe.lines) PlayLine(mix, line, recipe.loopSeconds);
    AddRoom(mix, recipe.room);

    const std::size_t loop = SampleCount(recipe.loopSeconds);
    if (loop > 0) {
        // The modulo lets a tail longer than the loop wrap more than once.
        for (std::size_t i = loop; i < mix.size(); ++i) mix[i % loop] += mix[i];
        mix.resize(loop);
    }
    Normalize(mix, recipe.peak);
    // A loop is left untrimmed, or its length would no longer match the beat.
    if (loop == 0) TrimSilence(mix);
    return mix;
}

void WriteWav(const std::filesystem::path& file, const Samples& samples) {
    std::string bytes;
    // Lowest byte first, as WAV requires, whatever the machine's own byte order.
    const auto put = [&](int size, std::size_t value) {
        for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> 8 * i);
    };
    constexpr int kBytesPerSample = 2, kFormatSize = 16, kPcm = 1, kChannels = 1;
    const std::size_t dataSize = samples.size() * kBytesPerSample;

    bytes += "RIFF";
    // The size leaves out the first 8 bytes: 4 for "WAVE", two chunk headers of 8, the format and
    // the data.
    put(4, 20 + kFormatSize + dataSize);
    bytes += "WAVEfmt ";
    put(4, kFormatSize);
    put(2, kPcm);
    put(2, kChannels);
    put(4, kSampleRate);
    put(4, kSampleRate * kBytesPerSample);
    put(2, kBytesPerSample);
    put(2, 8 * kBytesPerSample);
    bytes += "data";
    put(4, dataSize);
    // A negative sample wraps to a large unsigned value whose low two bytes are its 16-bit form:
    // -1 becomes FF FF.
    for (const float sample : samples) put(kBytesPerSample, std::lround(sample * INT16_MAX));

    std::ofstream out(file, std::ios::binary);
    // Flushed here so that a failed write is noticed; the destructor would swallow it. A file that
    // did not open fails here too.
    if (!(out << bytes << std::flush)) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace lanehop::synth
