/*
 * Writes two background loops as recipes, each sixteen bars long. Every line is text with a step
 * of its own, from an eighth to a whole bar, and PlayLine repeats it until the loop is full. A
 * line whose words do not fit a whole number of times into the loop makes PlayLine throw, so
 * adding or dropping a word in one bar breaks the build of the sounds.
 */
#include "synth/instruments.h"
#include "synth/sound_book.h"
#include "toolkit/sound/sound_key.h"

namespace lanehop::synth {
namespace {

// No higher than the faintest effects, so that these stay audible over the music.
constexpr float kPeak = 0.2f;
constexpr float kRoom = 0.25f;
// Times kEighth this gives the loop's length: 128 * 0.3 is 38.4 s, 128 * 0.325 is 41.6 s.
constexpr int kEighths = 16 * 8;  // sixteen bars

/// A stroll at 100 beats a minute: C Am F G, C Am Dm G, F G Em Am, Dm G C G.
Recipe SunnyStreet() {
    constexpr float kEighth = 0.3f;
    // One word for each eighth, 128 in all. The last four notes lead back to the first bar.
    const char* melody =
        "E5 . G5 E5 C5 - . D5 | E5 . A5 G5 E5 - . .  | F5 . A5 F5 C5 . D5 E5 | D5 - - B4 G4 - . .  |"
        "E5 . G5 E5 C6 - . B5 | A5 . G5 E5 C5 - . .  | D5 . F5 A5 G5 . F5 E5 | D5 - - - . . . .    |"
        "A5 - . G5 A5 . C6 .  | B5 - . A5 G5 - . .   | G5 - . E5 G5 . B5 .   | A5 - . G5 E5 - . .  |"
        "F5 . E5 D5 A5 - . F5 | G5 . F5 D5 B4 . D5 . | C5 - E5 G5 C6 - . .   | . . . . G4 A4 B4 D5 |";
    // One word for each bar, hence the step of 8 * kEighth below.
    const char* chords =
        "G3+C4+E4 | A3+C4+E4 | A3+C4+F4 | G3+B3+D4 | G3+C4+E4 | A3+C4+E4 | A3+D4+F4 | G3+B3+F4 |"
        "A3+C4+F4 | B3+D4+G4 | B3+E4+G4 | A3+C4+E4 | A3+D4+F4 | G3+B3+F4 | G3+C4+E4 | G3+B3+D4 |";
    const char* bass =
        "C3 . G2 .  | A2 . E2 .  | F2 . C3 .  | G2 . A2 B2 | C3 . G2 . | A2 . E2 . | D3 . A2 . | G2 . G2 . |"
        "F2 . C3 .  | G2 . D3 .  | E2 . B2 .  | A2 . C3 .  | D3 . A2 . | G2 . B2 . | C3 . E2 . | G2 . A2 B2 |";
    // The shaker's two steps repeat 64 times and the wood block's eight 16 times.
    return {SoundName(SoundKey::Background),
            kPeak,
            {{kMarimba, melody, kEighth, 0.8f},
             {kKeys, chords, 8 * kEighth, 0.25f},
             {kBass, bass, 2 * kEighth, 0.6f},
             {kShaker, ". C8", kEighth, 0.05f},
             {kWoodBlock, ". . G5 . . . G5 .", kEighth, 0.08f}},
            kRoom,
            kEighths * kEighth};
}

/// Lazier, at 92 and with sevenths: F Em Dm C, F Em Dm G, Am Em F C, Dm Em F G.
Recipe SeasideRoute() {
    // 60 / 92 / 2 is 0.326, rounded here.
    constexpr float kEighth = 0.325f;
    const char* melody =
        "A5 - . C6 . A5 G5 .  | G5 - . E5 . . D5 E5 | F5 - . A5 . F5 E5 D5 | E5 - - - . . G5 .  |"
        "A5 - . C6 . E6 D6 C6 | B5 - . G5 . . E5 G5 | A5 - . F5 . D5 E5 F5 | G5 - - - . . . .   |"
        "C6 . B5 A5 . E5 . .  | B5 . A5 G5 . E5 . . | A5 . G5 F5 . A5 C6 . | G5 - - E5 - . . .  |"
        "D5 . F5 A5 - . . .   | E5 . G5 B5 - . . .  | F5 . A5 C6 - . A5 C6 | D6 - - B5 - . G5 . |";
    // The roots are mostly left to the bass: the opening F chord is A3+C4+E4 above an F2.
    const char* chords =
        "A3+C4+E4 | G3+B3+D4 | F3+A3+C4 | E3+G3+B3 | A3+C4+E4 | G3+B3+D4 | F3+A3+C4 | F3+B3+D4 |"
        "G3+C4+E4 | G3+B3+D4 | A3+C4+E4 | G3+B3+E4 | F3+A3+C4 | G3+B3+D4 | A3+C4+E4 | G3+B3+D4 |";
    // Four words a bar. Each bar begins with a rest, because the bass sounds on that beat.
    const char* picking =
        ". C4 F4 A4 | . B3 E4 G4 | . A3 D4 F4 | . C4 E4 G4 | . C4 F4 A4 | . B3 E4 G4 | . A3 D4 F4 | . B3 D4 G4 |"
        ". C4 E4 A4 | . B3 E4 G4 | . C4 F4 A4 | . C4 E4 G4 | . A3 D4 F4 | . B3 E4 G4 | . C4 F4 A4 | . B3 D4 G4 |";
    const char* bass =
        "F2 - - C3 | E2 - - B2 | D2 - - A2 | C3 - - G2 | F2 - - C3 | E2 - - B2 | D2 - - A2 | G2 - - B2 |"
        "A2 - - E2 | E2 - - G2 | F2 - - A2 | C3 - - G2 | D2 - - A2 | E2 - - B2 | F2 - - A2 | G2 - - E2 |";
    return {SoundName(SoundKey::Background_11),
            kPeak,
            {{kBell, melody, kEighth, 0.55f},
             {kKeys, chords, 8 * kEighth, 0.22f},
             {kPluck, picking, 2 * kEighth, 0.22f},
             {kBass, bass, 2 * kEighth, 0.6f},
             {kShaker, ". . C8 . . . C8 A7", kEighth, 0.05f}},
            kRoom,
            kEighths * kEighth};
}

}  // namespace

std::vector<Recipe> Music() { return {SunnyStreet(), SeasideRoute()}; }

}  // namespace lanehop::synth
