/*
 * Draws a branch of nodes, or lists its elements, by one depth-first walk. Paint picks a view
 * matrix; Visit settles layouts, gathers what the nodes above hand down and starts the walk, which
 * gives each element the alpha, grey and clip of its place. Children with a live canvas are left
 * to that canvas. PrepareArt sends elements to a scratch list instead. The conversions share one
 * mapping, with the canvas origin in the middle of the screen.
 */
#include "engine/ui/canvas.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/atlas.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/screen.h"
#include "engine/ui/context.h"
#include "engine/ui/element.h"

namespace lanehop::ui {
namespace {

/// Keeps a screen canvas as large as the view.
class ScreenFit : public Element {
    // Sized at once, so that the node need not wait for its first update; the two fits below do
    // the same.
    void OnEnabled() override { OnUpdate(); }
    void OnUpdate() override { GetNode().SetSize(CanvasSize()); }
};

/// Keeps a node as high as the view and as wide as the column.
class ColumnFit : public Element {
    void OnEnabled() override { OnUpdate(); }
    void OnUpdate() override { GetNode().SetSize({ColumnWidth(), CanvasSize().y}); }
};

/// Keeps a node out to the screen's sides.
class BleedFit : public Element {
    void OnEnabled() override { OnUpdate(); }
    // Negative insets reach out past the parent's edges, and are 0 when the column fills the
    // canvas.
    void OnUpdate() override { GetNode().StretchAlong(0, -SideRoom(), -SideRoom()); }
};

// A disabled canvas counts as none, so its branch is drawn by the canvas above again.
bool HasLiveCanvas(const lanehop::Node& node) {
    const Canvas* canvas = node.Get<Canvas>();
    return canvas && canvas->IsLive();
}

void ApplyModifiers(const Node& node, Context& context) {
    for (const auto& element : node.Elements())
        if (element && element->IsLive()) element->Modify(context);
}

// The context comes by value: what a node changes reaches its own branch, not its siblings.
void VisitBranch(const lanehop::Node& node, Context context, const Canvas::Visitor& visitor) {
    if (const auto* rect = dynamic_cast<const Node*>(&node)) {
        // All modifiers come before the first visit, so their order among the node's elements does
        // not decide who is affected.
        ApplyModifiers(*rect, context);
        // Leaves out the children too, as they would inherit the same alpha and clip.
        if (context.alpha <= 0 || (context.clip && IsEmpty(*context.clip))) return;
        for (const auto& element : rect->Elements())
            if (element && element->IsLive()) visitor(*element, context);
    }
    for (int i = 0; i < node.ChildCount(); ++i)
        if (const lanehop::Node& child = node.Child(i); child.IsActive() && !HasLiveCanvas(child))
            VisitBranch(child, context, visitor);
}

// Matches CanvasToScreen, and flattens z to 0.
Mat4 ScreenView() {
    return glm::scale(glm::translate(Mat4(1), Vec3(Screen::Size() / 2.f, 0)), Vec3(Vec2(PixelsPerUnit()), 0));
}

/// Turns the world about a node until that faces the camera.
Mat4 BillboardView(const lanehop::Node& node, const Camera& camera) {
    // Undoes the node's own rotation, then applies the camera's.
    const Mat4 turn = glm::mat4_cast(camera.GetNode().Rotation() * glm::conjugate(node.Rotation()));
    // Read from the right: the node moves to the origin, turns there and moves back, so its
    // position stays fixed.
    return glm::translate(glm::translate(Mat4(1), node.Position()) * turn, -node.Position());
}

}  // namespace

void Canvas::Visit(const Visitor& visitor) const {
    UpdateLayouts();
    Context inherited;
    for (const lanehop::Node* above = GetNode().Parent(); above; above = above->Parent())
        if (const auto* rect = dynamic_cast<const Node*>(above)) ApplyModifiers(*rect, inherited);
    // A lifted branch escapes the masks above it but keeps their alpha and grey.
    inherited.clip.reset();
    VisitBranch(GetNode(), inherited, visitor);
}

void Canvas::Paint(DrawList& list, const Camera* camera) {
    Painter painter{list, !camera ? ScreenView() : billboard ? BillboardView(GetNode(), *camera) : Mat4(1)};
    Visit([&](Element& element, const Context& context) {
        // Set afresh for each element, since the one before may have changed it.
        list.state = {.transform = painter.view * element.GetNode().WorldMatrix(),
                      .tint = kWhite.WithAlpha(context.alpha),
                      .grey = context.grey ? 1.f : 0.f};
        if (context.clip && !camera)
            list.state.clip = {CanvasToScreen(context.clip->min), CanvasToScreen(context.clip->max)};
        element.Draw(painter);
    });
}

std::vector<Handle<Element>> ElementsOf(const Node& branch) {
    UpdateLayouts();
    std::vector<Handle<Element>> elements;
    VisitBranch(branch, {}, [&](Element& element, const Context&) { elements.emplace_back(&element); });
    return elements;
}

// Unlike ElementsOf, this asks neither whether elements are live nor whether the branch itself is
// active, only its children.
std::vector<Handle<Element>> ElementsOfClosed(const lanehop::Node& branch) {
    std::vector<Handle<Element>> elements;
    if (const auto* rect = dynamic_cast<const Node*>(&branch))
        for (const auto& element : rect->Elements())
            if (element) elements.push_back(element);
    for (int i = 0; i < branch.ChildCount(); ++i)
        if (const lanehop::Node& child = branch.Child(i); child.IsActive())
            std::ranges::move(ElementsOfClosed(child), std::back_inserter(elements));
    return elements;
}

void PrepareArt(std::span<const Handle<Element>> elements, float scale, bool inBackground) {
    struct Mode {
        // Holds the earlier setting, which the destructor puts back however the function is left.
        bool before = std::exchange(Atlas::Shared().inBackground, true);
        ~Mode() { Atlas::Shared().inBackground = before; }
    };
    std::optional<Mode> mode;
    if (inBackground) mode.emplace();
    DrawList scratch;
    scratch.Reset(1);
    Painter painter{scratch, ScreenView()};
    for (const Handle<Element>& element : elements) {
        if (!element) continue;
        // The scale stands rightmost, so each element grows about its own origin and not the
        // canvas's.
        scratch.state = {
            .transform = painter.view * element->GetNode().WorldMatrix() * glm::scale(Mat4(1), Vec3(scale)),
            .tint = kWhite};
        element->Draw(painter);
    }
}

// Owns its list, because it outlives the call. With `most` 2 and `halvings` 2 it prepares sizes 2,
// 1 and 0.5 in successive frames.
Routine PrepareGrowingArt(std::vector<Handle<Element>> elements, float most, int halvings) {
    // The atlas lets go of art that no frame has drawn for a while, so it is looked up again every few seconds: what
    // is there is kept, what went is rasterised again on the workers.
    while (!elements.empty()) {
        for (int halving = 0; halving <= halvings; ++halving) {
            PrepareArt(elements, most / static_cast<float>(1 << halving), true);
            co_await NextFrame();
        }
        // Elements may die during the waits; once none is left the loop ends.
        std::erase_if(elements, [](const Handle<Element>& element) { return !element; });
        co_await WaitSeconds(kPrepareAgainSeconds);
    }
}

Node& AddCanvas(lanehop::Node& parent, int order, std::string name) {
    Node& node = AddNode(parent, std::move(name)).Size(CanvasSize());
    node.Add<ScreenFit>();
    node.Add<Canvas>().order = order;
    return node;
}

Node& AddPortraitColumn(lanehop::Node& parent, std::string name) {
    Node& node = AddNode(parent, std::move(name));
    node.Add<ColumnFit>();
    return node;
}

void Bleed(Node& node) { node.GetOrAdd<BleedFit>(); }

void Lift(Node& node, int order) {
    Canvas& canvas = node.GetOrAdd<Canvas>();
    canvas.order = order;
    // Needed after a Lower, which leaves the canvas on the node but disabled.
    canvas.SetEnabled(true);
}

void Lower(Node& node) {
    if (Canvas* canvas = node.Get<Canvas>()) canvas->SetEnabled(false);
}

Node& AddWorldCanvas(lanehop::Node& parent, WorldCanvasOptions options) {
    Node& node = AddNode(parent, "WorldCanvas").Scaled(options.scale);
    Canvas& canvas = node.Add<Canvas>();
    canvas.space = options.depthTest ? LayerSpace::World : LayerSpace::WorldOnTop;
    canvas.order = options.order;
    canvas.billboard = options.billboard;
    return node;
}

// The smaller ratio keeps the canvas at least kReferenceSize both ways. A 1920 by 1080 window
// gives min(1.78, 0.5625), so the canvas is about 3413 by 1920, the column 1440 wide and the side
// room about 987.
float PixelsPerUnit() {
    const Vec2 ratio = Screen::Size() / kReferenceSize;
    return std::min(ratio.x, ratio.y);
}

Vec2 CanvasSize() { return Screen::Size() / PixelsPerUnit(); }
float ColumnWidth() { return std::min(CanvasSize().x, kWidestColumn); }
float SideRoom() { return (CanvasSize().x - ColumnWidth()) / 2; }
Vec2 ScreenToCanvas(Vec2 pixel) { return (pixel - Screen::Size() / 2.f) / PixelsPerUnit(); }
Vec2 CanvasToScreen(Vec2 point) { return point * PixelsPerUnit() + Screen::Size() / 2.f; }

Vec3 BoardToCanvas(Vec3 point) {
    const Camera* camera = Camera::Main();
    return camera ? Vec3(ScreenToCanvas(camera->WorldToScreen(point)), 0) : Vec3(0);
}

Vec3 CanvasToBoard(Vec2 point, float height) {
    const Camera* camera = Camera::Main();
    // The camera takes the point as a fraction of the screen, hence the division of pixels by its
    // size.
    return camera ? camera->ViewportToGround(CanvasToScreen(point) / Screen::Size(), height) : Vec3(0);
}

}  // namespace lanehop::ui
