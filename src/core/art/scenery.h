// All that stands still around the puzzle: ground, roads, the signal and the station. Parents are in the board's
// frame, at its origin. Nothing here carries a collider, or reaches down the board as far as the highlight camera
// looks.
#pragma once

#include "engine/base/color.h"
#include "engine/scene/node.h"

namespace lanehop {

/// The board camera's background.
inline constexpr Color kGroundColor = Rgb(0xC9D1E3);

/// Where the bays end and the station's pavement begins, along the board's y.
inline constexpr float kStationKerbY = 4.66f;

/// The ground and the roads around the field.
class RoadModel : public Component {
public:
    /// `middleLines` runs along the middle of the four roads. Called again whenever they move.
    void Fit(Rect middleLines);

private:
    void OnCreated() override;
};

struct SignalModel {
    /// Its first child is where the counter of waiting passengers comes to stand.
    Node* pole = nullptr;
    /// One of the two is active.
    Node *green = nullptr, *red = nullptr;
};

SignalModel BuildSignal(Node& board);

inline constexpr int kStationThemes = 5;
/// `Side`: the queue comes in from the right. `Facing`: two queues meet in the middle.
enum class StationLayout { Side, Facing };

/// The scene around the queues, as a new child of `board`.
Node& BuildStation(Node& board, int theme, StationLayout layout);

}  // namespace lanehop
