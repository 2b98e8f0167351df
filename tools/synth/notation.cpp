/*
 * Turns a line's text into notes with a frequency, a first step and a length. ReadTune splits
 * words and chords, and HertzOf converts each name or throws.
 */
#include "synth/notation.h"

#include <cmath>
#include <sstream>
#include <stdexcept>

namespace lanehop::synth {
namespace {

float HertzOf(const std::string& note) {
    // A letter's position is its distance from C in semitones; the spaces stand for the black
    // keys.
    constexpr std::string_view kOctave = "C D EF G A B";
    const std::size_t letter = kOctave.find(note[0]);
    const int accidental = note.size() != 3 ? 0 : (note[1] == '#') - (note[1] == 'b');
    if (letter == kOctave.npos || note.size() != (accidental ? 3 : 2) || !std::isdigit(note.back()))
        throw std::invalid_argument(note + " is not a note");
    // C5 gives 0 - 9 + 0 + 12 = 3 semitones above A4, so about 523 Hz.
    const int fromA4 =
        static_cast<int>(letter) - static_cast<int>(kOctave.find('A')) + accidental + 12 * (note.back() - '4');
    return 440 * std::exp2(static_cast<float>(fromA4) / 12);
}

}  // namespace

Tune ReadTune(const std::string& text) {
    Tune tune;
    std::istringstream words(text);
    for (std::string word; words >> word;) {
        if (word.starts_with('|')) word.erase(0, 1);
        if (word.empty()) continue;
        if (word == "-") {
            // Lengthens just the notes that end at this step, so a whole chord is held, and a "-"
            // after a rest stays silent.
            for (Note& note : tune.notes) note.steps += note.step + note.steps == tune.steps;
        } else if (word != ".") {
            std::istringstream chord(word);
            for (std::string note; std::getline(chord, note, '+');)
                tune.notes.push_back({HertzOf(note), tune.steps, 1});
        }
        ++tune.steps;
    }
    return tune;
}

}  // namespace lanehop::synth
