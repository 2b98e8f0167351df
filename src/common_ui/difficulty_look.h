// How a level's difficulty reads, wherever it is shown.
#pragma once

#include "player/progress/mode_difficulty.h"
#include "toolkit/kit/icons.h"
#include "toolkit/kit/tone.h"

namespace lanehop {

struct DifficultyLook {
    const char* name;
    kit::Tone tone;
    Icon icon;
};

constexpr DifficultyLook LookOf(ModeDifficulty difficulty) {
    if (difficulty == ModeDifficulty::SuperHard) return {"Super Hard", kit::Red, Icon::Skull};
    if (difficulty == ModeDifficulty::Hard) return {"Hard", kit::Purple, Icon::Flame};
    return {"Normal", kit::Green, Icon::Car};
}

}  // namespace lanehop
