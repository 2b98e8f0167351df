// The introductions of the obstacles: what each says, and which of the board's objects it shows.
#pragma once

#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/node.h"

namespace lanehop {

/// Objects that enter the spotlight together.
struct Exhibit {
    std::vector<Node*> objects;
    /// Whether each gets a marker with its number, for the text to point to.
    bool numbered = false;
};

struct MetaTutorial {
    /// The introduction that is due: set for the player's level, with something on the board to show. Or null.
    static const MetaTutorial* OfCurrentLevel();
    /// The picture of a marker, from 1.
    static std::string StepSprite(int step);

    /// The passengers of a special vehicle, pictured before it.
    struct Crew {
        int seats = 0;
        const char* passenger = nullptr;
    };

    const char* MetaKey;
    const char* TutorialName;
    /// Rich text, a page at a time.
    std::vector<std::string> TutorialDescriptions;
    int (*level)();
    /// Only for a level that has `MetaKey`.
    std::vector<Exhibit> (*exhibits)();
    /// The obstacle or vehicle as the player meets it on the board. Null for none.
    const char* picture = nullptr;
    /// After each exhibit; 0 is one frame.
    float pauseSeconds = 0.05f;
    Crew crew = {};
};

}  // namespace lanehop
