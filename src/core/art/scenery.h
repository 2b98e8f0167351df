// All that stands still around the puzzle: ground, roads, the signal and the station. Parents are in the board's
// frame, at its origin. Nothing here carries a collider, or reaches down the board as far as the highlight camera
// looks.
#pragma once

#include <array>

#include "engine/base/color.h"
#include "engine/render/mesh_builder.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace lanehop {

/// The board camera's background.
inline constexpr Color kGroundColor = Rgb(0xC9D1E3);

/// Where the bays end and the station's pavement begins, along the board's y.
inline constexpr float kStationKerbY = 4.66f;
/// How far to each side the ground and the scenery reach: past the edges of a window more than three times as wide
/// as it is high, where the portrait game stands in the middle.
inline constexpr float kSceneryReach = 30;
/// Half the width of the broadest prop.
inline constexpr float kPropHalfWidth = 1;

class MeshRenderer;

/// Scenery is baked in bands across the ground, out from the middle, and a band is drawn only while the board camera
/// sees into it: what lies beside a phone's screen costs nothing there, and a wide window is still filled.
struct BandedMesh {
    /// Where the bands begin, on either side of the middle. A phone sees only the first.
    static constexpr std::array kFrom{0.f, 7.2f, 11.f, 16.f, 22.f};
    static constexpr int kBands = kFrom.size();
    using Meshes = std::array<MeshRef, kBands>;
    using Renderers = std::array<MeshRenderer*, kBands>;

    /// The band of a prop that stands at `x`.
    MeshBuilder& At(float x);
    MeshBuilder& Middle() { return bands.front(); }
    Meshes Build() const;

    /// Gives `node` the middle band's renderer, and a child for each band further out. Middle first.
    static Renderers AddRenderers(Node& node);
    static void Show(const Renderers& renderers, const Meshes& meshes);

    std::array<MeshBuilder, kBands> bands;
};

/// Draws the mesh on its node only while the main camera sees further than `reach` to either side.
class FarScenery : public Component {
public:
    explicit FarScenery(float reach) : reach(reach) {}

    float reach;

private:
    void OnLateUpdate() override;
};

/// The ground and the roads around the field.
class RoadModel : public Component {
public:
    /// How far a road and its kerb reach beyond its middle line.
    static constexpr float kOuterReach = 0.4f;

    /// `middleLines` runs along the middle of the four roads. Called again whenever they move.
    void Fit(Rect middleLines);

private:
    void OnCreated() override;

    BandedMesh::Renderers bands_{};
    /// The hedges beside the side roads.
    MeshRenderer* sides_ = nullptr;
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

/// The back of the terminal's roof, whichever the layout: the point of the station that the board camera shows
/// highest. In the world, with the board at its origin.
Vec3 StationTop();

}  // namespace lanehop
