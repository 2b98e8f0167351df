// The roots under which interface nodes are drawn: on the screen, lifted to another order, or out on the board.
#pragma once

#include <functional>
#include <span>
#include <vector>

#include "engine/render/layer.h"
#include "engine/ui/element.h"
#include "engine/ui/node.h"

namespace lanehop::ui {

struct Context;

/// A screen canvas is at least this large, and grows one way to fill the view.
inline constexpr Vec2 kReferenceSize{1080, 1920};

/// Draws the branch of its node, but for the parts that have a live canvas of their own.
class Canvas : public FlatLayer {
public:
    using Visitor = std::function<void(Element&, const Context&)>;

    /// For a canvas on the board: faces the camera however its parent is turned.
    bool billboard = false;

    /// Every live element that can be seen, in drawing order.
    void Visit(const Visitor& visitor) const;
    void Paint(DrawList& list, const Camera* camera) override;
};

/// The live elements of a branch in drawing order, also those that a mask hides, for PrepareArt.
std::vector<Handle<Element>> ElementsOf(const Node& branch);
/// The same for a branch that is switched off, such as a closed popup: the elements that would show if it opened.
std::vector<Handle<Element>> ElementsOfClosed(const lanehop::Node& branch);
/// Draws the elements into a list that is thrown away, so that their art and letters are in the atlas before they
/// first show. It costs what drawing them would, unless `inBackground`: then their pictures are rasterised on worker
/// threads and join the atlas between frames. `scale` enlarges each, for art that will grow in.
void PrepareArt(std::span<const Handle<Element>> elements, float scale = 1, bool inBackground = false);
/// Prepares the elements' art in the background, a size a frame: at `most` times their size and at halves of that,
/// `halvings` times, so that art which grows in from small finds each of its sizes ready. Then again every few
/// seconds for as long as any of them lives, so that the atlas keeps it.
Routine PrepareGrowingArt(std::vector<Handle<Element>> elements, float most, int halvings);
/// Within the atlas's keeping of art that no frame uses.
inline constexpr float kPrepareAgainSeconds = 4;

/// A rectangle that covers the view and follows its size. `parent` must sit at the origin, as a scene's root does.
Node& AddCanvas(lanehop::Node& parent, int order = LayerOrder::kMainCanvas, std::string name = "Canvas");

/// Draws a branch, and offers it taps, at another order. It stays where it is in the tree, and escapes masks above it.
void Lift(Node& node, int order);
/// Undoes Lift.
void Lower(Node& node);

struct WorldCanvasOptions {
    /// World units to a canvas unit.
    float scale = 0.01f;
    /// Otherwise it lies in its own xy plane, and reads from its -z side.
    bool billboard = true;
    /// Whether solid things in front of it hide it.
    bool depthTest = false;
    int order = 0;
};

/// For texts and pictures on the board; it takes no taps. Place it with SetLocalPosition.
Node& AddWorldCanvas(lanehop::Node& parent, WorldCanvasOptions options = {});

/// The size of every screen canvas.
Vec2 CanvasSize();
/// The widest that a screen's interface is laid out: a 3:4 screen's. In a wider window it stands in the middle.
inline constexpr float kWidestColumn = kReferenceSize.y * 3 / 4;
/// The canvas's width, up to kWidestColumn.
float ColumnWidth();
/// How far the screen reaches past each side of the column.
float SideRoom();
/// A node as high as the canvas and as wide as the column, in the middle: the interface of a wide window. It follows
/// the view's size. `parent` must fill its canvas.
Node& AddPortraitColumn(lanehop::Node& parent, std::string name = "Column");
/// Keeps a node that fills its parent reaching out sideways to the screen's edges too, when that parent is as wide as
/// the column and in its middle: for backdrops that a wide window shows beside the interface.
void Bleed(Node& node);
float PixelsPerUnit();
Vec2 ScreenToCanvas(Vec2 pixel);
Vec2 CanvasToScreen(Vec2 point);
/// Where the main camera shows a point of the board, with z 0: ready for SetPosition. The origin without a camera.
Vec3 BoardToCanvas(Vec3 point);
/// The point at that height above the ground which the main camera shows there.
Vec3 CanvasToBoard(Vec2 point, float height = 0);

}  // namespace lanehop::ui
