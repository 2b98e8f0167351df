/*
 * Draws small scenes and compares pixels, triangle counts and draw calls with what should be
 * there, then checks meshes, fonts and pictures on their own. Most of the drawing tests place
 * cubes, ground or a Painter, take a picture and ask Shows for the colour at a point that the
 * camera projected. The atlas tests use an Atlas of their own where they count patches and pages,
 * because the shared one also holds what earlier draws left there. Screen size and quality are
 * global, so the fixture sets the size and puts both back.
 */
#include <fstream>
#include <thread>

#include "engine/io/paths.h"
#include "engine/render/atlas.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/font.h"
#include "engine/render/gl/packed_mesh.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "support/engine_test.h"

namespace lanehop {
namespace {

constexpr Color kGround = Rgb(0xC9D1E3), kRed = Rgb(0xD91933), kBlue = Rgb(0x0D64F2);

testing::AssertionResult Shows(const Picture& picture, Vec2 screenPoint, Color color) {
    // Screen points count y from the bottom and picture rows from the top. With a height of 400, y
    // = 399 is row 0.
    const Vec3 seen = picture.At(screenPoint.x, picture.height - 1 - static_cast<int>(screenPoint.y));
    // The distance is over all three channels in steps of 1/255, so slight rounding or blending
    // passes.
    if (glm::distance(seen, Vec3(color.r, color.g, color.b) * 255.f) < 4) return testing::AssertionSuccess();
    return testing::AssertionFailure() << fmt::format("the pixel is {} {} {}", seen.r, seen.g, seen.b);
}

/// The patches of the atlas's pages that are not in a texture yet.
std::size_t FreshPatches(Atlas& atlas) {
    std::size_t count = 0;
    for (const auto& [number, page] : atlas.Pages()) count += page.fresh.size();
    return count;
}

/// Takes what the workers finish, between frames, until there are that many fresh patches or some seconds have gone.
void TakeFinishedUntil(Atlas& atlas, std::size_t patches) {
    // Gives up silently after 500 waits of 10 ms, about 5 s, so the caller has to check the count
    // itself.
    for (int tries = 0; FreshPatches(atlas) < patches && tries < 500; ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        atlas.TakeFinished();
    }
}

// Lets a test draw with a lambda. The lambda runs at each paint, so whatever it captures by
// reference has to live until the test's last draw.
class Painter : public FlatLayer {
public:
    explicit Painter(std::function<void(DrawList&)> paint) : paint_(std::move(paint)) {}
    void Paint(DrawList& list, const Camera*) override { paint_(list); }

private:
    std::function<void(DrawList&)> paint_;
};

// The screen of 200 by 400 is the basis of the pixel positions in these tests, with its centre at
// (100, 200).
class Render : public EngineTest {
protected:
    Render() { Screen::SetSize(200, 400); }
    // Later tests in the same process would otherwise inherit the small screen or a low quality
    // level.
    ~Render() override {
        Screen::SetSize(540, 1170);
        Quality::SetLevel(Quality::kHighest);
    }

    static Node& Place(Vec3 position, Vec3 euler = Vec3(0)) {
        Node& node = Root().AddChild();
        node.SetPosition(position);
        node.SetLocalEuler(euler);
        return node;
    }
    static Camera& CameraOver(Vec3 point) {
        // Placed at the point first to learn which way it faces, then moved back 10 units against
        // that direction, so the point ends up at the centre of the view.
        Node& node = Place(point, {66, 0, 0});
        node.SetPosition(point - node.Forward() * 10.f);
        return node.Add<Camera>();
    }
    // The position is the middle of the cube's base, so its roof is one unit higher at scale 1.
    MeshRenderer& Cube(Vec3 base, Color paint) { return Place(base).Add<MeshRenderer>(cube_, Material{paint}); }
    /// A picture written to the test's folder, as a sprite of the art.
    Sprite ArtFile(const std::string& name, std::string_view svg) const {
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before the sprite is looked up.
        std::ofstream(TempDir() / (name + ".svg")) << svg;
        // Sprites are named by their path below the art folder without the extension, so a file
        // elsewhere gets a relative name. lexically_relative compares text only and follows no
        // links, which is why the assets' side is made canonical first.
        return Sprite(
            (TempDir() / name).lexically_relative(std::filesystem::canonical(Paths::Assets() / "art")).string());
    }
    static void Ground(float height) {
        Place(kUp * height).Add<MeshRenderer>(MeshBuilder().Use({kGround}).Plate({}, {20, 20}).Build());
    }

private:
    // Centred at a height of 0.5, the box stands on its origin. Paint::First leaves the colour to
    // the material, so all cubes can share this mesh.
    MeshRef cube_ = MeshBuilder()
                        .Use({.paint = Paint::First, .gloss = 1})
                        .Box({0, 0.5f, 0}, Vec3(1), {.bevel = 0.1f})
                        .ShadowOfAll()
                        .Build();
};

TEST_F(Render, ThingsAreDrawnWhereTheyArePickedAndInTheirPaint) {
    const Camera& camera = CameraOver({});
    Cube({1, 0, 2}, kRed);
    // A scale of -1 turns the triangles' winding around. If the renderer did not allow for that,
    // the cube would show its inner sides.
    Cube({-1, 0, -2}, kBlue).GetNode().SetLocalScale({-1, 1, 1});

    const Vec2 roof = camera.WorldToScreen({1, 1, 2});
    EXPECT_TRUE(roof.x > 100 && roof.y > 200) << "+x is right and +z is up the screen";
    // The viewport point runs from 0 to 1, and the ground is taken at the roof's height of 1, so
    // the result must be the very point that was projected.
    EXPECT_LT(glm::distance(camera.ViewportToGround(roof / Screen::Size(), 1), Vec3(1, 1, 2)), 1e-3f);
    const Ray ray = camera.ScreenToRay(roof);
    // The cross product of the ray's unit direction and the way to the point is as long as the
    // point's distance from the ray.
    EXPECT_LT(glm::length(glm::cross(ray.direction, Vec3(1, 1, 2) - ray.origin)), 1e-3f);

    for (int level = Quality::kLowest; level <= Quality::kHighest; ++level) {
        Quality::SetLevel(level);
        const Picture picture = Renderer::Capture();
        EXPECT_TRUE(Shows(picture, roof, kRed)) << level;
        EXPECT_TRUE(Shows(picture, camera.WorldToScreen({-1, 1, -2}), kBlue)) << "mirrored, " << level;
    }
}

TEST_F(Render, OnlyWhatIsLiveAndInViewIsDrawn) {
    CameraOver({});
    Cube({}, kRed);
    const FrameStats one = Renderer::DrawToCompletion();
    // None of these three may add a triangle: one is out of view, one switched off and one
    // destroyed.
    Cube({30, 0, 0}, kRed);
    Cube({1, 0, 0}, kRed).GetNode().SetActive(false);
    Cube({-1, 0, 0}, kRed).GetNode().Destroy();
    RunFrames(1);
    EXPECT_EQ(Renderer::DrawToCompletion().triangles, one.triangles);
}

TEST_F(Render, AMeshTooSmallForItsDetailIsDrawnCoarserInTheSamePaint) {
    const Camera& camera = CameraOver({});
    const auto cube = [](int steps) {
        return MeshBuilder().Use({.paint = Paint::First}).Box({0, 0.5f, 0}, Vec3(1), {.bevel = 0.2f, .steps = steps});
    };
    const MeshRef coarse = cube(1).Build(), fine = cube(3).Build();
    MeshRenderer& renderer = Cube({}, kRed);
    // Pixels that one unit covers at the origin, measured through the camera, so the threshold
    // below does not depend on the screen or the field of view.
    const float pixelsPerUnit = glm::distance(camera.WorldToScreen(Vec3(0)), camera.WorldToScreen(kRight));
    // The fine mesh takes over once a unit of the mesh covers twice as many pixels as now, which
    // happens at a scale of 2. Hence 1.9 still draws the coarse one and 2.1 the fine one.
    renderer.mesh = WithCoarser(fine, coarse, 2 * pixelsPerUnit);
    const struct {
        float scale;
        const MeshRef& drawn;
    } cases[] = {{0.5f, coarse}, {1.9f, coarse}, {2.1f, fine}, {6, fine}};
    for (const auto& c : cases) {
        renderer.GetNode().SetLocalScale(Vec3(c.scale));
        // The two meshes differ in their number of triangles, which tells which one was drawn.
        EXPECT_EQ(Renderer::DrawToCompletion().triangles, c.drawn->TriangleCount()) << c.scale << " times";
        EXPECT_TRUE(Shows(Renderer::Capture(), camera.WorldToScreen(kUp * c.scale), kRed)) << c.scale;
    }
}

TEST_F(Render, TheHighlightCameraDrawsBetweenTheCanvases) {
    // The highlight camera looks at a second place far off the board from the same angle. A cube
    // there appears at the pixel where the board's camera would show it without the offset.
    const Vec3 aside(0, 0, -32.5f);
    const Camera& board = CameraOver({});
    Place({})
        .Add<Painter>([](DrawList& list) {
            // White over the lower half of the screen, in the overlay canvas above everything
            // else.
            list.AddSprite({}, {{0, 0}, {200, 200}}, kWhite);
        })
        .order = LayerOrder::kOverlayCanvas;
    CameraOver(aside).order = LayerOrder::kHighlightCamera;
    // Half black over the whole screen, in a canvas of the default order. It should darken the
    // board but not what the highlight camera draws.
    Place({}).Add<Painter>([](DrawList& list) { list.AddSprite({}, {{0, 0}, {200, 400}}, kBlack.WithAlpha(0.5f)); });
    Cube({-1, 0, 2}, kRed);
    Cube(aside + Vec3(1, 0, 2), kRed);
    Cube(aside + Vec3(1, 0, -2), kRed);

    for (const int level : {Quality::kLowest, Quality::kHighest}) {
        Quality::SetLevel(level);
        const Picture picture = Renderer::Capture();
        // The three pixels prove the order: the board's cube is darkened by the canvas, the
        // highlighted cube keeps its full red, and the one in the lower half vanishes under the
        // white overlay.
        EXPECT_TRUE(Shows(picture, board.WorldToScreen({-1, 1, 2}), kRed.Shaded(0.5f))) << level;
        EXPECT_TRUE(Shows(picture, board.WorldToScreen({1, 1, 2}), kRed)) << level;
        EXPECT_TRUE(Shows(picture, board.WorldToScreen({1, 1, -2}), kWhite)) << level;
    }
}

TEST_F(Render, AShadowStaysOnRaisedGroundWhenItsCasterIsLifted) {
    const Camera& camera = CameraOver({});
    Ground(0.05f);
    // The cube hangs 3 units up, so its shadow falls well to the side of it, near x = 0.3.
    Cube({-1, 3, 0}, kRed);
    const Picture picture = Renderer::Capture();
    // The first point lies in the shadow and is not hidden by the cube itself. The second is
    // beside the shadow and must keep the ground's plain colour.
    EXPECT_FALSE(Shows(picture, camera.WorldToScreen({0.3f, 0, -0.8f}), kGround));
    EXPECT_TRUE(Shows(picture, camera.WorldToScreen({-1.5f, 0, -0.8f}), kGround));
}

TEST_F(Render, ASignOnTheGroundIsHiddenBySolidsUnlessItIsOnTop) {
    const Camera& camera = CameraOver({});
    Ground(0);
    Cube({}, kRed);
    // The turn by 90 degrees lays the sprite flat at the same height as the ground, where it must
    // still show. It reaches 2 units to each side, so it also runs under the cube.
    auto& sign = Place({}, {90, 0, 0}).Add<SpriteRenderer>(Sprite(), Vec2(4), kBlue);
    EXPECT_TRUE(Shows(Renderer::Capture(), camera.WorldToScreen({1.5f, 0, 1}), kBlue));
    EXPECT_TRUE(Shows(Renderer::Capture(), camera.WorldToScreen({0, 1, 0}), kRed));
    // Now the sign ignores depth, so it also covers the cube's roof.
    sign.space = LayerSpace::WorldOnTop;
    EXPECT_TRUE(Shows(Renderer::Capture(), camera.WorldToScreen({0, 1, 0}), kBlue));
}

TEST_F(Render, SlicedSpritesKeepTheirBordersAndClipsNest) {
    // The slice gives the borders as left 10, top 20, right 5 and bottom 5, and the blue rectangle
    // fills exactly the part between them. Any border that is stretched or swapped would thus put
    // the wrong colour at one of the points below.
    const Sprite frame = ArtFile("frame", R"(<svg xmlns="http://www.w3.org/2000/svg" stroke-width="3" width="30"
        height="50" data-slice="10 20 5 5"><rect width="30" height="50" fill="#D91933"/>
        <rect x="10" y="20" width="15" height="25" fill="#0D64F2"/></svg>)");
    ASSERT_EQ(frame.Size(), Vec2(30, 50));
    Place({}).Add<Painter>([&](DrawList& list) {
        list.AddSliced(frame, {{0, 200}, {200, 400}});
        list.ClipTo({{0, 0}, {100, 100}});
        // Clips intersect, so only 50 to 100 in both directions remains visible of the sprite that
        // follows.
        list.ClipTo({{50, 50}, {200, 200}});
        // v counts from the bottom: 0.3 to 0.4 of 50 is 15 to 20 units up, inside the blue.
        // Counted from the top it would be the red border.
        list.AddSprite(frame, {{0, 0}, {200, 200}}, kWhite, {{0.5f, 0.3f}, {0.6f, 0.4f}});
    });

    const Picture picture = Renderer::Capture();
    const struct {
        Vec2 at;
        Color color;
    } cases[] = {{{0, 399}, kRed},    {{199, 200}, kRed}, {{8, 300}, kRed},   {{20, 300}, kBlue}, {{100, 382}, kRed},
                 {{100, 215}, kBlue}, {{75, 75}, kBlue},  {{25, 75}, kBlack}, {{125, 75}, kBlack}};
    for (const auto& [at, color] : cases) EXPECT_TRUE(Shows(picture, at, color)) << at.x << ", " << at.y;
}

TEST_F(Render, SpritesAreStillRightAfterTheAtlasHasDroppedThem) {
    float size = 0;
    Place({}).Add<Painter>([&](DrawList& list) {
        for (const char* name : {"particles/dot", "particles/star"})
            list.AddSprite(Sprite(name), {Vec2(100 - size / 2), Vec2(100 + size / 2)}, kRed);
    });
    // The painter reads size by reference, so each picture asks the atlas for another resolution.
    // The last 50 asks again for what the first picture used, after the large ones have taken up
    // the room.
    for (const float next : {50, 2600, 1000, 50}) {
        size = next;
        EXPECT_TRUE(Shows(Renderer::Capture(), {100, 100}, kRed)) << size;
    }
}

TEST_F(Render, SoftArtStopsAtItsResolutionAndLettersAreMadeAheadOfNeed) {
    const Sprite soft = ArtFile("soft", R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"
        data-max-scale="2"><circle cx="5" cy="5" r="5" fill="#D91933"/></svg>)");
    Atlas atlas;
    const AtlasRegion region = atlas.Find(soft, 16);
    // The art asks for at most 2 pixels per unit, so 10 units give 20 pixels, not 160, and the rim
    // adds one on each side.
    EXPECT_EQ(atlas.Pages().at(*region.page).fresh.back().picture.width, 20 + 2);  // with its rim
    // A scale of 4 is cut to 2 as well, so the patch is shared and no second one is made.
    atlas.Find(soft, 4);
    EXPECT_EQ(FreshPatches(atlas), 1u);

    for (int frame = 0; frame < 60; ++frame) atlas.PrepareLetters();
    TakeFinishedUntil(atlas, 95);  // the letters' fields are worked out on workers
    const std::size_t made = FreshPatches(atlas);
    EXPECT_GT(made, 80u);
    // Looking up letters that were made ahead must find their patches and add none.
    for (const char32_t letter : std::u32string_view(U"Az9?~")) atlas.Find(letter);
    EXPECT_EQ(FreshPatches(atlas), made);
}

TEST_F(Render, ArtPreparedInTheBackgroundIsRasterisedOnceAndJoinsBetweenFrames) {
    const Sprite disc = ArtFile("disc", R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10">
        <circle cx="5" cy="5" r="5" fill="#0D64F2"/></svg>)");
    Atlas atlas;
    // In this mode Find only orders the work and returns a region without a page, so that a frame
    // need not wait. Here it orders four patches: the disc in two sizes and two letters.
    atlas.inBackground = true;
    EXPECT_FALSE(atlas.Find(disc, 4).page) << "blank until it is done";
    EXPECT_FALSE(atlas.Find(disc, 16).page);
    // Letters too, also those that are not made ahead of need.
    for (const char32_t letter : {U'Q', U'\u00e9'}) EXPECT_FALSE(atlas.Find(letter).region.page);
    atlas.inBackground = false;

    // Outside the background mode, Find returns only when the patch is there. It takes over the
    // order already given, and 4 pixels per unit make 40 plus the rim.
    const AtlasRegion needed = atlas.Find(disc, 4);  // waits for its worker
    ASSERT_TRUE(needed.page);
    EXPECT_EQ(atlas.Pages().at(*needed.page).fresh.back().picture.width, 40 + 2);
    // The other three patches join when the atlas takes finished work. A total of exactly four
    // shows that the disc was not made a second time.
    TakeFinishedUntil(atlas, 4);
    EXPECT_EQ(FreshPatches(atlas), 4u);
    EXPECT_EQ(atlas.Find(disc, 16).uv.min, atlas.Find(disc, 16).uv.min);
    for (const char32_t letter : {U'Q', U'\u00e9'}) EXPECT_TRUE(atlas.Find(letter).region.page);
    EXPECT_EQ(FreshPatches(atlas), 4u) << "none is rasterised again";
}

TEST_F(Render, OverItsBudgetTheAtlasKeepsArtThatAFrameUsedWithinTenSeconds) {
    // Each square is large enough for a page of its own, and four of them are over the budget.
    std::vector<Sprite> squares;
    for (int i = 0; i < 4; ++i)
        squares.push_back(
            ArtFile("square" + std::to_string(i),
                    R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10" data-max-scale="400">
                                      <rect width="10" height="10" fill="#0D64F2"/></svg>)"));
    Atlas atlas;
    for (const Sprite& square : squares) atlas.Find(square, 200);
    ASSERT_EQ(atlas.Pages().size(), 4u);

    // Only the first is drawn from now on. The others were prepared for a page that shows later.
    const auto frames = [&](int count) {
        // Each round stands for a frame: Trim decides on what earlier frames used, then the one
        // square still in use is looked up again. Sixty rounds are one second.
        for (int frame = 0; frame < count; ++frame) {
            atlas.Trim();
            atlas.Find(squares[0], 200);
        }
    };
    // After 9 s the unused squares are still within the ten seconds, so they stay although the
    // atlas is over its budget. After 11 s they go, and the one in use remains.
    frames(9 * 60);
    EXPECT_EQ(atlas.Pages().size(), 4u);
    frames(2 * 60);
    EXPECT_EQ(atlas.Pages().size(), 1u);
}

TEST_F(Render, SpritesOnDifferentSharedPagesAreDrawnInOneCall) {
    // Eight of these fill a page, so twenty lie on three or more, and the texture of the shared pages grows while the
    // first frame copies them. Each shows its top left corner in its own colour.
    constexpr float kScale = 45.25f;  // a step of the atlas's resolutions
    std::vector<Sprite> cards;
    for (int i = 0; i < 20; ++i)
        cards.push_back(ArtFile("card" + std::to_string(i),
                                fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="14"
                                    data-max-scale="{}"><rect width="1" height="1" fill="{}"/></svg>)",
                                            kScale, i % 2 ? "#0D64F2" : "#D91933")));
    // A grid of four columns and five rows, 50 pixels apart, which just fits the width of 200.
    const auto cornerOf = [](int i) { return Vec2(i % 4 * 50, i / 4 * 50); };
    Place({}).Add<Painter>([&](DrawList& list) {
        // A card is 10 by 14 units, and its coloured unit square lies at the top left. Placing the
        // card 13 units below the corner puts that square, 45.25 pixels wide, into its own cell.
        // The rest is transparent and may overlap the other cards.
        for (int i = 0; i < 20; ++i)
            list.AddSprite(cards[i], {cornerOf(i) - Vec2(0, 13 * kScale), cornerOf(i) + Vec2(10, 1) * kScale});
    });

    const FrameStats stats = Renderer::DrawToCompletion();
    std::set<int> pages;
    for (const Sprite& card : cards) pages.insert(*Atlas::Shared().Find(card, kScale).page);
    EXPECT_GE(pages.size(), 3u);
    // At least three pages yet a single call, so a change of page between sprites must not split
    // the batch.
    EXPECT_EQ(stats.drawCalls, 1);
    const Picture picture = Renderer::Capture();
    // An offset of 22 is about the middle of a square of 45.25, so a card taken from the wrong
    // page would show up as the wrong colour or none.
    for (int i = 0; i < 20; ++i) EXPECT_TRUE(Shows(picture, cornerOf(i) + 22.f, i % 2 ? kBlue : kRed)) << i;
}

TEST_F(Render, AMissingSpriteIsReportedOnce) {
    // A name of its own each time, as a name once reported stays so for the process.
    static int runs = 0;
    const std::string name = fmt::format("no/such{}", ++runs);
    // Asking twice for the same missing name must leave just one report behind.
    EXPECT_EQ(Sprite(name).Size(), Sprite(name).Size());
    EXPECT_EQ(TakeExceptions().size(), 1u);
}

TEST(MeshBuilder, ClosedShapesFaceOutwardsAndHoldTheirVolume) {
    constexpr float kPi = glm::pi<float>();
    // An L made of three unit squares. Its inner corner checks that the caps are filled without
    // covering the notch.
    const Outline ell = {{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}};
    const Vec3 at(3, 4, 5);
    // The expected volumes come from the usual formulas. The wedge's top has no width in x, so it
    // holds half of 2 * 2 * 2. The capsule is a cylinder of pi and a sphere of 4/3 pi, together
    // 7/3 pi. The mirrored rod is stretched to twice its length, which makes 2 pi.
    const struct {
        const char* name;
        MeshRef mesh;
        float volume;
    } cases[] = {
        {"box", MeshBuilder().Box(at, {1, 2, 3}, {.bevel = 0.05f, .steps = 2, .underside = true}).Build(), 6},
        {"wedge", MeshBuilder().Box(at, Vec3(2), {.topScale = {0, 1}, .underside = true}).Build(), 4},
        {"sphere", MeshBuilder().Sphere(at, 1, 40).Build(), kPi * 4 / 3},
        {"cone", MeshBuilder().Cone(at, 1, 3, 40).Build(), kPi},
        {"capsule", MeshBuilder().Capsule(at, at - kUp, 1, 40).Build(), kPi * 7 / 3},
        {"torus", MeshBuilder().Torus(at, 2, 1, 40, 40).Build(), 4 * kPi * kPi},
        {"concave", MeshBuilder().Extrude(at, ell, 1, 0.02f, true).Build(), 3},
        {"mirrored",
         MeshBuilder().Push(at, {}, {-2, 1, 1}).Append(*MeshBuilder().Rod({}, kRight, 1, 40).Build()).Build(), 2 * kPi},
    };
    for (const auto& [name, mesh, expected] : cases) {
        float volume = 0;
        // Each triangle and the origin span a tetrahedron with a signed volume. For a closed mesh
        // facing outwards the signs cancel to the true volume. Triangles facing inwards make it
        // negative, and a hole makes it wrong, more so as the shapes stand away from the origin.
        const auto corner = [&mesh = mesh](std::size_t i) { return mesh->vertices[mesh->indices[i]].position; };
        for (std::size_t i = 0; i < mesh->indices.size(); i += 3)
            volume += glm::dot(corner(i), glm::cross(corner(i + 1), corner(i + 2))) / 6;
        // The ratio is compared, so 2 percent is allowed at any size. That covers the bevels and
        // the round shapes made of 40 flat steps.
        EXPECT_NEAR(volume / expected, 1, 0.02f) << name;
    }
}

TEST(PackedMesh, DrawsEveryTriangleInItsOwnShadeWithFewerVertices) {
    MeshBuilder mixed;
    // Paint, gloss and colour differ between the parts, so vertices at the same place may not be
    // merged blindly.
    mixed.Use({.paint = Paint::First, .gloss = 0.6f}).Box({0, 0.2f, 0}, {0.8f, 0.25f, 0.48f}, {.bevel = 0.06f});
    mixed.Use({Rgb(0x22242E), Paint::Second, 0, 0.5f}).Cylinder({0.3f, 0, 0}, 0.1f, 0.05f);
    mixed.Use({kRed}).Plate({0, 0.4f, 0}, {0.5f, 0.3f}, 0.1f);
    const struct {
        const char* name;
        MeshRef mesh;
        float mostPerTriangle;  // vertices
    } cases[] = {
        {"plain box", MeshBuilder().Box({}, Vec3(1)).Build(), 1.1f},
        {"closed box", MeshBuilder().Box({}, Vec3(1), {.underside = true}).Build(), 1},
        {"bevelled box", MeshBuilder().Box({}, Vec3(1), {.bevel = 0.1f, .steps = 2}).Build(), 0.7f},
        {"sphere", MeshBuilder().Sphere({}, 1).Build(), 0.75f},
        {"plate", MeshBuilder().Plate({}, {2, 1}, 0.3f).Build(), 1.15f},
        {"mirrored", MeshBuilder().Push({}, {}, {-1, 1, 1}).Append(*MeshBuilder().Box({}, Vec3(1)).Build()).Build(),
         1.1f},
        {"several surfaces", mixed.Build(), 0.75f},
    };
    for (const auto& [name, mesh, mostPerTriangle] : cases) {
        const gl::PackedMesh packed(*mesh);
        ASSERT_EQ(packed.indices.size(), mesh->indices.size()) << name;
        // The bound is per triangle: with a limit of 1, a mesh of 12 triangles may keep at most 12
        // vertices.
        EXPECT_LE(static_cast<float>(packed.vertices.size()), mostPerTriangle * mesh->TriangleCount()) << name;
        for (std::size_t t = 0; t < mesh->indices.size(); t += 3) {
            // from reads a corner of the source triangle and to the same slot after packing. The
            // search below finds the turn for which packed corner k is source corner (k + turn) %
            // 3, trying it on the last corner first.
            const auto from = [&](int k) { return mesh->vertices[mesh->indices[t + k]]; };
            const auto to = [&](int k) { return packed.vertices[packed.indices[t + k]]; };
            // The same corners in the same turn, perhaps starting elsewhere.
            int turn = 0;
            while (turn < 3 && to(2).position != from((2 + turn) % 3).position) ++turn;
            // No turn fits if a corner was lost or the triangle was flipped. Going round keeps the
            // winding, while swapping two corners would not.
            ASSERT_LT(turn, 3) << name << ", triangle " << t / 3;
            for (int k = 0; k < 3; ++k)
                ASSERT_EQ(to(k).position, from((k + turn) % 3).position) << name << ", triangle " << t / 3;
            // Either its last corner shades it whole, and all of its corners had that shade, or it blends its own.
            const bool flat = to(2) == gl::Packed(from((2 + turn) % 3), true);
            // For a flat triangle the last vertex is moved to each source corner and must equal
            // that corner packed as flat, which shows that no corner had a different shade.
            // Otherwise each packed corner is compared with its own source, turn included.
            for (int k = 0; k < 3; ++k)
                EXPECT_EQ(flat ? to(2).WithPosition(from(k).position) : to(k),
                          gl::Packed(from((k + (flat ? 0 : turn)) % 3), flat))
                    << name << ", triangle " << t / 3 << ", corner " << k;
        }
    }
}

TEST(Font, ReadsUtf8AndSurvivesBrokenText) {
    EXPECT_EQ(Font::Decode("aéệ😀"), U"aéệ😀");
    EXPECT_EQ(Font::Encode(U"aéệ😀"), "aéệ😀");
    // In turn: a continuation byte without a start, a sequence cut short, an overlong zero, a
    // surrogate, and a value beyond the last code point. Each becomes a single replacement
    // character, and the "!" after it must not be swallowed.
    for (const char* broken : {"\x80!", "\xE1\xBB!", "\xC0\x80!", "\xED\xA0\x80!", "\xF7\xBF\xBF\xBF!"})
        EXPECT_EQ(Font::Decode(broken), U"\uFFFD!");
}

TEST(Font, KernsAndFallsBackOnEmoji) {
    // Kerning pulls A and V together, so the pair is clearly narrower than the two letters apart.
    EXPECT_LT(Font::Width("AV"), Font::Width("A") + Font::Width("V") - 0.01f);
    EXPECT_TRUE(Font::IsEmoji(U'😀'));
    // Unicode counts digits among the characters that can begin an emoji, but here they have to
    // stay ordinary text.
    EXPECT_FALSE(Font::IsEmoji(U'1'));
    // U+FE0F only selects the emoji form of the character before it, so it must add no width.
    EXPECT_EQ(Font::Width("❤\uFE0F"), Font::Width("❤"));
}

TEST(Picture, ShrinksCropsAndCompresses) {
    Picture picture(4, 2, {0, 0, 0, 255});
    picture.At(3, 0).r = 200;
    // Each target pixel is the mean of a 2 by 2 block, and 200 / 4 = 50.
    EXPECT_EQ(picture.Resized(2, 1).At(1, 0), Picture::Pixel(50, 0, 0, 255));
    // The crop starts one row above the picture and ends one column beyond it. Its pixel (0, 1) is
    // the source's (3, 0), so the part outside must not shift the rest.
    EXPECT_EQ(picture.Cropped(3, -1, 2, 2).At(0, 1).r, 200);

    const std::vector<std::uint8_t> jpeg = picture.ToJpeg(30);
    EXPECT_EQ(jpeg[1], 0xD8) << "the mark that starts a JPEG";
    EXPECT_EQ(jpeg.back(), 0xD9) << "the mark that ends one";
}

}  // namespace
}  // namespace lanehop
