// How a sound is written down: instruments, and the lines of notes they play.
#pragma once

#include <string>
#include <vector>

namespace lanehop::synth {

/// One sine of an instrument's tone.
struct Partial {
    float ratio;  // to the note's frequency
    float gain;
    float decay = 0;  // it loses two thirds in 1 / decay seconds
};

struct Wave {
    float hertz = 0;
    float depth = 0;
};

struct Instrument {
    std::vector<Partial> partials;
    Partial breath{1, 0};   // a band of noise around that ratio
    float attack = 0.004f;  // seconds
    float release = 0.08f;  // seconds after the note's end
    float scoop = 0;        // semitones off the pitch at which each note begins
    Wave vibrato;           // depth in semitones
    Wave tremolo;           // depth 0..1
};

struct Line {
    Instrument instrument;
    /// A word for each step: a note ("C5", "F#4", "Bb3"), a chord ("C4+E4"), "-" to hold or "." to rest.
    /// Bar lines ("|") take no time.
    std::string notes;
    float step;  // seconds
    float gain = 1;
    float start = 0;  // seconds
    float slide = 0;  // semitones over the length of each note
};

struct Recipe {
    std::string name;
    float peak;  // the loudest sample, 0..1
    std::vector<Line> lines;
    float room = 0.1f;      // how much reverberation
    float loopSeconds = 0;  // for a loop; shorter lines repeat to fill it
};

}  // namespace lanehop::synth
