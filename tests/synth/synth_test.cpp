/*
 * Renders the game's sounds and measures the waves, and checks how written tunes are read. Effects
 * and music share one test of loudness and clicks, each prepared so that its riskiest joint lies
 * inside the searched range.
 */
#include <gmock/gmock.h>

#include "synth/notation.h"
#include "synth/render.h"
#include "synth/sound_book.h"

namespace lanehop::synth {
namespace {

/// A click is a kink in the wave that is far sharper than those around it. Returns where the first one is.
std::optional<std::size_t> FindClick(const Samples& wave) {
    constexpr std::size_t kAround = 128;
    // The second difference: 0 on a straight line, 2 for the samples 0, 1, 0.
    const auto kink = [&](std::size_t i) { return std::abs(wave[i - 1] - 2 * wave[i] + wave[i + 1]); };
    for (std::size_t i = kAround + 1; i + kAround + 1 < wave.size(); ++i) {
        // Skips kinks too faint to matter, which in near silence would still stand far above their
        // surroundings.
        if (kink(i) < 0.002f) continue;
        float usual = 0;
        for (std::size_t j = i - kAround; j < i + kAround; ++j) usual += kink(j) / (2 * kAround);
        if (kink(i) > 12 * usual) return i;
    }
    return std::nullopt;
}

void ExpectCleanSound(const Samples& wave) {
    const auto [low, high] = std::ranges::minmax(wave);
    EXPECT_THAT(std::max(-low, high), testing::AllOf(testing::Gt(0.1f), testing::Lt(0.9f)));
    EXPECT_EQ(FindClick(wave), std::nullopt);
}

TEST(Synth, EffectsNeitherClipNorClickBetweenSilences) {
    for (const Recipe& recipe : Effects()) {
        SCOPED_TRACE(recipe.name);
        Samples wave = Render(recipe);
        // The search leaves out the outer 128 samples, so 200 of silence bring the effect's own
        // start and end into view.
        wave.insert(wave.begin(), 200, 0);
        wave.insert(wave.end(), 200, 0);
        ExpectCleanSound(wave);
    }
}

TEST(Synth, MusicLoopsWithoutASeam) {
    for (const Recipe& recipe : Music()) {
        SCOPED_TRACE(recipe.name);
        Samples wave = Render(recipe);
        EXPECT_NEAR(wave.size(), recipe.loopSeconds * kSampleRate, 1) << "the beat would stumble";
        // Moves the joint between end and start to one second before the end, where the search can
        // see it.
        std::ranges::rotate(wave, wave.begin() + kSampleRate);
        ExpectCleanSound(wave);
    }
}

TEST(Synth, ReadsNotesChordsHoldsAndRests) {
    // A dash lengthens what stands before it, even a rest, and a bar line takes no step. The chord
    // therefore starts at step 4 and A3 at step 6.
    const Tune tune = ReadTune("A4 - | . - C#5+Bb3 - |A3");
    const auto note = [](float hertz, int step, int steps) {
        return testing::FieldsAre(testing::FloatNear(hertz, 0.1f), step, steps);
    };
    EXPECT_THAT(tune.notes,
                testing::ElementsAre(note(440, 0, 2), note(554.4f, 4, 2), note(233.1f, 4, 2), note(220, 6, 1)));
    for (const char* word : {"H4", "C", "Cx4", "C#"}) EXPECT_THROW(ReadTune(word), std::invalid_argument) << word;
}

}  // namespace
}  // namespace lanehop::synth
