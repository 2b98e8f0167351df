// The toy orchestra.
#pragma once

#include "synth/recipe.h"

namespace lanehop::synth {

// ---- Struck and plucked ----

inline const Instrument kMarimba{.partials = {{1, 1, 7}, {4, 0.25f, 26}, {9.2f, 0.05f, 60}}, .release = 0.3f};
// Fields must be named in the order Instrument declares them; those left out keep its defaults.
// The long release lets quick notes ring into each other.
inline const Instrument kBell{.partials = {{1, 1, 5}, {2, 0.2f, 8}, {3, 0.1f, 12}, {4.2f, 0.05f, 20}}, .release = 0.5f};
inline const Instrument kPluck{.partials = {{1, 1, 6}, {2, 0.5f, 10}, {3, 0.22f, 15}, {4, 0.1f, 22}}, .release = 0.12f};
// Decays slowly enough to carry a chord through a whole bar, while the tremolo dips its level by
// up to 15% four times a second.
inline const Instrument kKeys{
    .partials = {{1, 1, 1.4f}, {2, 0.3f, 3}, {3, 0.08f, 5}}, .attack = 0.012f, .release = 0.25f, .tremolo = {4, 0.15f}};
inline const Instrument kBass{.partials = {{1, 1, 2.5f}, {2, 0.45f, 4}, {3, 0.2f, 7}}, .attack = 0.01f};
// Starts seven semitones low and is within half a semitone of its pitch after 0.05 s, by when the
// fundamental has fallen to about a third.
inline const Instrument kPop{.partials = {{1, 1, 24}, {2, 0.15f, 40}}, .attack = 0.003f, .scoop = -7};
inline const Instrument kWoodBlock{.partials = {{1, 1, 55}, {2.6f, 0.3f, 90}}, .attack = 0.002f, .release = 0.04f};
// Drops from fourteen semitones above the note. The noise, at five times the pitch, dies almost
// three times as fast as the fundamental.
inline const Instrument kDrum{.partials = {{1, 1, 16}, {2, 0.3f, 28}}, .breath = {5, 0.3f, 45}, .scoop = 14};

// ---- Blown ----

inline const Instrument kHorn{.partials = {{1, 1}, {2, 0.55f}, {3, 0.45f}, {4, 0.2f}, {5, 0.12f}, {6, 0.05f}},
                              .attack = 0.012f,
                              .release = 0.04f,
                              .scoop = -1.5f};
inline const Instrument kBrass{.partials = {{1, 1, 1}, {2, 0.5f, 1.6f}, {3, 0.28f, 2.4f}, {4, 0.12f, 3.5f}},
                               .attack = 0.02f,
                               .release = 0.14f,
                               .scoop = -0.6f,
                               .vibrato = {5.5f, 0.1f}};
// No partial decays, so a note keeps its level until the release.
inline const Instrument kWhistle{.partials = {{1, 1}, {2, 0.08f}, {3, 0.04f}}, .attack = 0.03f, .vibrato = {6, 0.15f}};
inline const Instrument kSpring{.partials = {{1, 1, 6}, {2, 0.3f, 9}}, .attack = 0.008f, .vibrato = {17, 1.2f}};

// ---- Machines and air ----

inline const Instrument kMotor{.partials = {{1, 1}, {2, 0.7f}, {3, 0.45f}, {4, 0.25f}, {5, 0.12f}},
                               .breath = {6, 0.25f},
                               .attack = 0.05f,
                               .release = 0.2f,
                               .tremolo = {26, 0.55f}};
// The tremolo cuts the level to a twentieth thirteen times a second, which chops the steady noise
// into beats.
inline const Instrument kRotor{
    .partials = {{1, 0.5f}, {2, 0.35f}}, .breath = {5, 1}, .attack = 0.6f, .release = 1.2f, .tremolo = {13, 0.95f}};
// Has no partials: the note and its slide only move the band of noise.
inline const Instrument kWhoosh{.breath = {1, 1}, .attack = 0.12f, .release = 0.16f};
inline const Instrument kShaker{.breath = {1, 1, 45}, .attack = 0.008f, .release = 0.03f};
inline const Instrument kBurst{.breath = {1, 1, 8}, .attack = 0.006f, .release = 0.2f};
inline const Instrument kRip{.breath = {1, 1, 3}, .attack = 0.02f, .release = 0.05f, .tremolo = {48, 0.8f}};

}  // namespace lanehop::synth
