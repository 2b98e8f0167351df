// Every sound of the game. All are in or near C major, so that they agree with each other and with the music.
#pragma once

#include <vector>

#include "synth/recipe.h"

namespace lanehop::synth {

std::vector<Recipe> Effects();
std::vector<Recipe> Music();

}  // namespace lanehop::synth
