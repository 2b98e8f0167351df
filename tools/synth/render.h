// Turns a recipe into samples, and samples into a file.
#pragma once

#include <filesystem>
#include <vector>

#include "synth/recipe.h"

namespace lanehop::synth {

inline constexpr int kSampleRate = 44'100;

/// Mono, -1..1.
using Samples = std::vector<float>;

/// An effect begins and ends in silence. What rings on past the end of a loop is heard at its start.
Samples Render(const Recipe& recipe);

/// 16-bit WAV. Throws if it cannot be written.
void WriteWav(const std::filesystem::path& file, const Samples& samples);

}  // namespace lanehop::synth
