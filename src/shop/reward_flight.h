// Acts out the arrival of what a purchase granted when it completed: gold counts up on the gold counter in view, and
// each other reward flies from its picture to where it is kept. Nothing here grants anything.
//
//     RewardFlight::Start({{tile.icon, reward}}, RewardFlight::Here());
#pragma once

#include <memory>
#include <vector>

#include "engine/ui/image.h"
#include "toolkit/collect/ui_resource.h"
#include "toolkit/reward/reward.h"

namespace lanehop::RewardFlight {

/// A reward on screen, and the picture it sets off from.
struct Tile {
    Handle<ui::Image> picture;
    std::shared_ptr<IReward> reward;
};

struct Targets {
    Handle<UIResource> gold;
    /// Where the other rewards go. Left empty in a level, where boosters go to their own buttons.
    Handle<Node> others;
    /// The size of the pictures that fly to `others`.
    float iconScale = 1;
};

/// In a level, the HUD's counters; at home, the home page's gold counter and its play button.
Targets Here();
/// At home, for a screen that stands on another page of the home screen: the leaderboard's tab, or the home tab.
Node* HomeTab();

/// Input is off while it runs: about a second, and a tenth more for each reward after the first.
Routine Fly(std::vector<Tile> tiles, Targets targets);
/// The same on a host that outlives the popups, and then `onComplete`.
void Start(std::vector<Tile> tiles, Targets targets, Action onComplete = {});

}  // namespace lanehop::RewardFlight
