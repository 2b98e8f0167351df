/*
 * Lists the sound effects as recipes: a name, a peak, the lines that sound together and, for some,
 * an amount of room. Effects() joins the five chapters into one list; nothing is rendered here.
 * main hands each recipe to Render and saves it under its name, so a name used twice would leave
 * just the later sound on disk. No recipe here sets loopSeconds, so each is played once through
 * and its silent tail is trimmed.
 */
#include "synth/instruments.h"
#include "synth/sound_book.h"
#include "toolkit/sound/sound_key.h"

namespace lanehop::synth {
namespace {

using enum SoundKey;
using namespace SoundNames;

// Peaks. What is heard every second stays well below what is heard once a level.
constexpr float kFaint = 0.2f, kSoft = 0.32f, kBright = 0.45f, kProud = 0.6f;
// Given as a recipe's fourth value. A recipe that leaves it out still gets the 0.1 that Recipe
// sets, not a dry sound.
constexpr float kHall = 0.28f;

// Six steps of 0.05 s, so the last note begins 0.25 s after start. Callers choose start so that
// the run trails their main notes.
Line Sparkle(float start, float gain = 0.3f) { return {kBell, "G6 C7 E6 G6 D7 E7", 0.05f, gain, start}; }

// A line is {instrument, notes, seconds a step, gain, start, slide}.
// clang-format off
std::vector<Recipe> Interface() {
    // Gains only weigh the lines of one recipe against each other, as Render scales the whole mix
    // to the peak. Starts are worked out by hand from the steps before them: in LoseGame three
    // brass notes of 0.24 s end at 0.72 s, where the sliding C#4 comes in. In WinGame the lines
    // share a step of 0.11 s, and three leading rests bring the accompaniment in on the fourth
    // step; change one step and the others must follow.
    return {
        {SoundName(TapButton),      kSoft,  {{kPop, "G5", 0.06f}, {kWoodBlock, "C5", 0.04f, 0.4f}}},
        {SoundName(Tap),            kSoft,  {{kPop, "C6", 0.05f}}},
        {SoundName(Pack_Scroll),    kFaint, {{kWoodBlock, "E5 G5", 0.05f}}},
        {SoundName(Glide),          kFaint, {{kWhoosh, "C5", 0.25f, 1, 0, 19}}},
        {SoundName(Coin),           kSoft,  {{kBell, "G6 C7", 0.055f}}},
        {SoundName(CoinHome),       kSoft,  {{kBell, "E6 G6 C7", 0.04f}, {kPop, "C5", 0.05f, 0.6f}}},
        {SoundName(PreCollectCoin), kSoft,  {{kBell, "C6 G6 E6 A6 G6 C7 A6 D7 C7 E7", 0.045f}}, kHall},
        {SoundName(StartTarget),    kBright, {{kWhoosh, "G4", 0.22f, 0.6f, 0, 17}, {kMarimba, "C5 E5 G5 C6+E6 -", 0.085f, 1, 0.15f}}},
        {SoundName(OpenChest),      kProud, {{kDrum, "G2", 0.15f}, {kPluck, "C4 E4 G4 C5 E5 G5", 0.045f, 0.6f, 0.06f},
                                             {kBell, "C6+E6+G6", 0.5f, 0.4f, 0.34f}, Sparkle(0.42f)}, kHall},
        {SoundName(WinGame),        kProud, {{kBrass, "G4 C5 E5 G5 - E5 G5 - C6 - - - - -", 0.11f},
                                             {kBrass, ". . . C4+E4 - . B3+D4+F4 - E4+G4+C5 - - - - -", 0.11f, 0.4f},
                                             {kBass, ". . . C3 - . G2 - C3 - - - - -", 0.11f, 0.8f}, Sparkle(0.9f, 0.45f)}, kHall},
        {SoundName(LoseGame),       kBright, {{kBrass, "G4 E4 D4", 0.24f}, {kBrass, "C#4", 0.6f, 1, 0.72f, -1},
                                             {kBass, "C3 - G2 Ab2 - -", 0.24f, 0.6f}}, kHall},
        {SoundName(Firework),       kBright, {{kWhistle, "C6", 0.3f, 0.15f, 0, 12}, {kDrum, "A2", 0.2f, 1, 0.34f},
                                             {kBurst, "C6", 0.3f, 0.7f, 0.34f, -14},
                                             {kShaker, "C8 . A7 D8 . G7 C8 . . A7", 0.045f, 0.25f, 0.5f}}, kHall},
    };
}

// A gain may exceed 1, as the drum's 2.2 in HitCar does, since the mix is normalized afterwards.
// Where two lines should keep time, their total lengths match: the fire truck's four horn notes of
// 0.3 s and eight bell strokes of 0.15 s both fill 1.2 s.
std::vector<Recipe> Board() {
    return {
        {SoundName(CarMoveToBusStop),     kSoft,  {{kMotor, "G2", 0.3f, 1, 0, 10}, {kPop, "C5", 0.05f, 0.9f}}},
        {SoundName(CarMoveToBusStop1),    kSoft,  {{kMotor, "C3", 0.22f, 1, 0, 12}, {kWhoosh, "G5", 0.22f, 0.9f, 0, 10}}},
        {SoundName(CarLeaveBusStop),      kBright, {{kBell, "G5 C6", 0.11f}, {kMotor, "E2", 0.45f, 0.3f, 0.25f, 12}}},
        {SoundName(CarLeaveBusStop_Yeah), kBright, {{kBell, "G5 C6 E6 G6", 0.07f}, {kWhistle, "G5", 0.22f, 0.4f, 0.2f, 5},
                                                   {kMotor, "E2", 0.45f, 0.3f, 0.25f, 12}}, kHall},
        {SoundName(HitCar),               kBright, {{kDrum, "C3", 0.12f, 2.2f}, {kHorn, "F4+A4 . F4+A4 -", 0.06f, 0.45f, 0.05f}}},
        {SoundName(CantMove),             kSoft,  {{kHorn, "D4 . D4", 0.07f}}},
        {SoundName(CantMove, 1),          kSoft,  {{kHorn, "E4 . C4 -", 0.07f}}},
        {SoundName(CantMove, 2),          kSoft,  {{kHorn, "D4 . A3 -", 0.07f}}},
        {SoundName(PassengerGetInCar),    kSoft,  {{kPop, "C5", 0.08f}}},
        {SoundName(Helicopter),           kSoft,  {{kRotor, "G2", 2.2f, 1, 0, 3}}},
        {SoundName(BoosterShuffle),       kBright, {{kMarimba, "C5 G5 D5 A5 E5 C6 G5 D6 A5 E6", 0.06f},
                                                   {kWhoosh, "C5 G5", 0.28f, 0.35f, 0, 12}, Sparkle(0.6f)}, kHall},
        {SoundName(BoosterSort),          kBright, {{kPluck, "C4 D4 E4 G4 A4 C5 D5 E5 G5 A5", 0.05f}, {kBell, "C6+G6", 0.4f, 0.6f, 0.52f}}, kHall},

        {SoundName(Element_Ambulance_Appear), kSoft,  {{kWhistle, "A5 F5 A5 F5", 0.3f}}, kHall},
        {SoundName(Element_FireTruck_Appear), kSoft,  {{kHorn, "G4 D5 G4 D5", 0.3f, 0.5f}, {kBell, "G6 G6 G6 G6 G6 G6 G6 G6", 0.15f, 0.4f}}},
        {SoundName(Element_Police_Appear),    kSoft,  {{kWhistle, "E5 E5 E5 E5", 0.26f, 1, 0, 8}}, kHall},
        {SoundName(Element_Warning),          kSoft,  {{kMarimba, "A5+E5 A5+E5 . A5+E5 A5+E5", 0.12f}}},
        {SoundName(Element_VIP_Appear),       kBright, {{kBrass, "C5+E4 . C5+E4 C5+E4 G5+B4 - - -", 0.09f}, Sparkle(0.4f, 0.6f)}, kHall},
        {SoundName(Element_VIP_Claim),        kSoft,  {{kPop, "G5", 0.06f}, {kBell, "E6 G6 B6", 0.04f, 0.6f}}, kHall},
        {kComplimentBackground,               kFaint, {{kWhoosh, "C6", 0.25f, 1, 0, 14}, Sparkle(0.2f, 0.5f)}, kHall},
    };
}

// A line has one fixed step, so the wheel slows down by rests: its ticks start 0.06 s apart and
// end five steps, or 0.3 s, apart. Its notes are two joined literals, and the space that ends the
// first is needed, or "E5G5" would be read as one word and rejected.
std::vector<Recipe> Events() {
    return {
        {kCannonFire, kProud, {{kDrum, "E2", 0.3f}, {kBurst, "C5", 0.3f, 0.6f, 0, -18}, {kPop, "G4", 0.06f, 0.5f}}, kHall},
        {kJumpOut,    kSoft,  {{kSpring, "G4", 0.25f, 1, 0, 12}}},
        {kJumpIn,     kSoft,  {{kDrum, "E3", 0.1f}, {kMarimba, "G4 C5", 0.06f, 0.6f}}},
        {kJumpFall,   kSoft,  {{kWhistle, "E6", 0.8f, 1, 0, -19}}},
        {kWaterBreak, kBright, {{kBurst, "G6", 0.35f, 1, 0, -12}, {kPop, "C5 . A5 E5 . C6 G5", 0.05f, 0.6f, 0.05f}}, kHall},
        {kTearPaper,  kSoft,  {{kRip, "C7", 0.26f, 1, 0, 7}}},
        {kMergeItem,  kBright, {{kPop, "C5 E5 G5", 0.07f}, {kBell, "C6+E6", 0.3f, 0.5f, 0.21f}, Sparkle(0.28f, 0.2f)}, kHall},
        {kWheelSpin,  kSoft,  {{kWoodBlock, "G5 E5 G5 E5 G5 E5 G5 E5 G5 E5 G5 E5 G5 E5 G5 E5 G5 E5 G5 E5 G5 E5 G5 E5 "
                                            "G5 . E5 . G5 . E5 . G5 . E5 . G5 . . E5 . . G5 . . . E5 . . . . G5", 0.06f}}},
        {kWheelClaim, kProud, {{kBrass, "G4+E5 . C5+G5 - - -", 0.09f}, Sparkle(0.2f, 0.7f)}, kHall},
    };
}
// clang-format on

/// One step up the major scale for each seat that is taken.
std::vector<Recipe> Boarding() {
    std::vector<Recipe> steps;
    for (const char* note : {"C5", "D5", "E5", "F5", "G5", "A5", "B5", "C6", "D6", "E6", "F6", "G6"}) {
        // Counted before the push, so C5 belongs to seat 1 and G6 to seat 12. The recipe without a
        // number is in Board().
        const int seat = static_cast<int>(steps.size()) + 1;
        steps.push_back(
            {SoundName(PassengerGetInCar, seat), kSoft, {{kPop, note, 0.06f}, {kMarimba, note, 0.05f, 0.5f}}});
    }
    return steps;
}

/// Each tier runs one note further up the chord; the higher ones end on brass.
std::vector<Recipe> Compliments() {
    constexpr const char* kRun[] = {"C4", "E4", "G4", "C5", "E5", "G5", "C6", "E6", "G6", "C7"};
    constexpr int kFirstRunLength = 3, kFirstBrassTier = 2;
    constexpr float kStep = 0.06f;
    // The highest tier plays kFirstRunLength + kComplimentCount - 1 notes. Ten notes therefore
    // suit exactly eight tiers; with a ninth, the loop below would read past the end of kRun.
    static_assert(std::size(kRun) == kFirstRunLength + kComplimentCount - 1);

    std::vector<Recipe> tiers;
    for (int tier = 0; tier < kComplimentCount; ++tier) {
        const int length = kFirstRunLength + tier;
        std::string run;
        for (int i = 0; i < length; ++i) run += std::string(kRun[i]) + " ";
        // The moment the run's last note ends and the closing chord starts: 0.18 s for the three
        // notes of tier 0, 0.3 s for the five of tier 2.
        const float end = kStep * static_cast<float>(length);
        // The reference holds only until tiers grows again, so the extra lines are added within
        // this pass.
        Recipe& recipe = tiers.emplace_back(Recipe{Compliment(tier), kBright, {{kMarimba, run, kStep}}, kHall});
        recipe.lines.push_back({kBell, "C5+G5", 0.3f, 0.5f, end});
        // Here end is the step as well as the start, so the brass chord lasts as long as the run
        // before it.
        if (tier >= kFirstBrassTier) recipe.lines.push_back({kBrass, "E4+G4+C5", end, 0.25f, end});
    }
    return tiers;
}

}  // namespace

std::vector<Recipe> Effects() {
    std::vector<Recipe> all;
    for (const auto& chapter : {Interface(), Board(), Boarding(), Compliments(), Events()})
        all.insert(all.end(), chapter.begin(), chapter.end());
    return all;
}

}  // namespace lanehop::synth
