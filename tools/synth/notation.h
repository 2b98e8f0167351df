// Reads the notes of a Line.
#pragma once

#include <string>
#include <vector>

namespace lanehop::synth {

struct Note {
    float hertz;
    int step;   // on which it begins
    int steps;  // for which it is held
};

struct Tune {
    std::vector<Note> notes;
    int steps = 0;
};

/// Throws std::invalid_argument at a word that is no note.
Tune ReadTune(const std::string& text);

}  // namespace lanehop::synth
