// A scene that uses every way of drawing. Its picture is for the eye; the checks are on what it costs.
#include "engine/base/random.h"
#include "engine/particles/particle_emitter.h"
#include "engine/particles/trail.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/font.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "support/engine_test.h"
#include "support/picture.h"

namespace lanehop {
namespace {

const std::vector<Color> kPaints = {Rgb(0x0D64F2), Rgb(0x44E379), Rgb(0x99FEF8), Rgb(0xFF8BDC),
                                    Rgb(0x65289E), Rgb(0xD91933), Rgb(0xFF6F02), Rgb(0xFFF53C)};

MeshRef Car() {
    const Outline arrow = {{-0.2f, -0.04f}, {0, -0.04f}, {0, -0.11f},   {0.17f, 0},
                           {0, 0.11f},      {0, 0.04f},  {-0.2f, 0.04f}};
    MeshBuilder car;
    // Paint::First leaves the colour to each renderer's Material, so one mesh serves cars of any
    // paint. The parts stack without gaps: the body ends at a height of 0.26, where the cabin
    // begins, and the cabin at 0.36, where the roof begins.
    car.Use({.paint = Paint::First, .gloss = 0.7f})
        .Box({0, 0.16f, 0}, {0.8f, 0.2f, 0.46f}, {.bevel = 0.06f, .cornerRadius = 0.12f, .steps = 2})
        .Box({-0.04f, 0.385f, 0}, {0.52f, 0.05f, 0.38f}, {.bevel = 0.04f, .cornerRadius = 0.08f, .steps = 2});
    car.Use({Rgb(0x27406B)})
        .Box({-0.03f, 0.31f, 0}, {0.6f, 0.1f, 0.42f}, {.cornerRadius = 0.08f, .topScale = {0.8f, 0.85f}});
    // The enlarged dark arrow lies just above the roof, which ends at 0.41, and 0.003 below the
    // white one, so it shows as a rim and the two do not flicker in one plane. The same dark
    // colour covers the wheels: one is built, and mirroring along X and Z makes it four.
    car.Use({Rgb(0x22242E)}).Polygon({-0.03f, 0.412f, 0}, Grown(arrow, 0.018f)).Mirrored(Axis::X, [&] {
        car.Mirrored(Axis::Z, [&] {
            car.Push({0.23f, 0.09f, 0.21f}, {90, 0, 0})
                .Cylinder({}, 0.09f, 0.08f, {.bevel = 0.02f, .underside = false})
                .Pop();
        });
    });
    return car.Use({kWhite}).Polygon({-0.03f, 0.415f, 0}, arrow).ShadowOfAll().Build();
}

MeshRef Figure() {
    MeshBuilder figure;
    figure.Use({.paint = Paint::First, .gloss = 0.6f}).Capsule({0, 0.1f, 0}, {0, 0.22f, 0}, 0.11f);
    // The head reaches down to 0.29 and the capsule up to 0.33, so they overlap and no gap shows
    // at the neck.
    return figure.Sphere({0, 0.42f, 0}, 0.13f).ShadowOfAll(1).Build();
}

MeshRef Town() {
    MeshBuilder town;
    town.Use({Rgb(0xC9D1E3)}).Plate({}, {30, 30});
    town.Use({Rgb(0x7ED66B)}).Box({0, 0.03f, 4.6f}, {7, 0.06f, 2}, {.bevel = 0.04f, .cornerRadius = 0.4f, .steps = 3});
    town.Use({kWhite}).Border({0, 0.004f, 3}, RoundedRectOutline({7, 0.8f}, 0.2f), 0.05f);
    town.Use({Rgb(0x8A5A33)}).Rod({-2.7f, 0, 4.6f}, {-2.7f, 0.8f, 4.6f}, 0.09f);
    // Shadows are given one by one here, since the ground plate belongs to the same mesh and a
    // shadow of everything would include it.
    town.Use({Rgb(0x2FAE57)}).Sphere({-2.7f, 1, 4.6f}, 0.5f, 14).Shadow({-2.7f, 1, 4.6f}, Vec3(1), 1);
    town.Use({Rgb(0xFF6F02)})
        .Cone({-1.4f, 0.4f, 4.5f}, 0.3f, 0.8f, 14)
        .Shadow({-1.4f, 0.2f, 4.5f}, {0.6f, 0.4f, 0.6f}, 1);
    town.Use({Rgb(0xFF8BDC)}).Torus({-0.3f, 0.2f, 4.5f}, 0.3f, 0.13f).Dome({0.7f, 0.06f, 4.5f}, Vec3(0.35f));
    town.Use({Rgb(0xFFF53C)})
        .Extrude({1.4f, 0, 4.2f}, {{0, 0}, {0.7f, 0}, {0.7f, 0.3f}, {0.3f, 0.3f}, {0.3f, 0.8f}, {0, 0.8f}}, 0.4f,
                 0.05f);
    return town.Use({kWhite})
        .Lathe({2.8f, 0, 4.5f}, {{0.3f, 0}, {0.12f, 0.3f}, {0.3f, 0.6f}, {0.3f, 0.6f}, {0, 0.6f}})
        .Build();
}

class Captions : public FlatLayer {
    // The pen is a copy that moves along the line. The whole text goes out in a single AddText, so
    // one style holds for all its glyphs.
    static void Write(DrawList& list, std::string_view text, Vec2 pen, float size, Color color, GlyphStyle style = {}) {
        std::vector<PlacedGlyph> glyphs;
        for (const char32_t code : Font::Decode(text)) {
            // The step to a glyph depends on the one before it: its advance plus the kerning of
            // the pair, times the size. In "AW" at size 72 from x = 12, W stands at 12 + (advance
            // of A + kerning of A and W) * 72. The first glyph stays at the pen.
            if (!glyphs.empty())
                pen.x += (Font::Advance(glyphs.back().code) + Font::Kerning(glyphs.back().code, code)) * size;
            glyphs.push_back({code, pen, size, color});
        }
        list.AddText(glyphs, style);
    }

    void Paint(DrawList& list, const Camera*) override {
        const GlyphStyle bold{0.02f, 0.1f, Rgb(0x1B2A6B), {0, -0.07f}, Rgb(0x1B2A6B)};
        // The band is added before the text that stands on it.
        list.AddSprite({}, {{0, 1010}, {540, 1085}}, Rgb(0xFFF3D6));
        Write(list, "AWAY, To 42", {12, 1100}, 72, kWhite, bold);
        Write(list, "Tiếng Việt: Nguyễn Ẩn, jiffy 😀🚌", {12, 1050}, 28, Rgb(0x5A3418));
        Write(list, "The smallest text, with 1,250 gold", {12, 1022}, 15, Rgb(0x5A3418));
        Write(list, "and outlined too", {300, 1022}, 15, kWhite, bold);
        // The state holds for what is added afterwards, so this comes last and greys the emoji
        // alone.
        list.state.grey = 1;
        list.AddSprite(Sprite::Emoji("🎁"), {{465, 1090}, {535, 1160}});
    }
};

class ToyScene : public EngineTest {
protected:
    ToyScene() {
        Camera& camera = Place({0, 10, -4.6f}).Add<Camera>();
        camera.GetNode().SetLocalEuler({66, 0, 0});
        camera.orthographicSize = 8;
        Root().Add<Captions>();
        Root().Add<MeshRenderer>(Town());

        // The fixed seed gives the same turns and paints on every run, as long as the order of the
        // draws below is kept.
        Rng rng(1);
        const MeshRef car = Car(), figure = Figure();
        // Ten rows of nine. The division i / 9 is between integers and yields the row: car 13 is
        // in column 4 of row 1, at x = 0 and z = 0.05. Car 4 floats above the rest and car 6 has
        // the rainbow.
        for (int i = 0; i < 90; ++i) {
            Node& node = Place({(i % 9 - 4) * 0.8f, i == 4 ? 1.5f : 0, 1 - i / 9 * 0.95f});
            node.SetLocalEuler({0, rng.Range(0, 8) * 45, 0});
            node.Add<MeshRenderer>(car, Material{.paint = rng.Pick(kPaints), .rainbow = i == 6 ? 1.f : 0});
        }
        // Three rows of twenty, with four neighbours sharing a paint. Figure 33 gives 33 / 4 = 8
        // and 8 % 8 = 0, the first paint again. The 8 must not exceed the size of kPaints, or the
        // index runs past its end.
        for (int i = 0; i < 60; ++i)
            Place({(i % 20 - 9.5f) * 0.34f, 0, 2.2f + i / 20 * 0.45f})
                .Add<MeshRenderer>(figure, Material{kPaints[i / 4 % 8]});

        Node& sign = Place({-2.5f, 0, 6.2f});
        sign.SetLocalEuler({90, 0, 0});
        sign.Add<SpriteRenderer>(Sprite("particles/star"), Vec2(0.8f));
        Place({2, 1, 5.5f})
            .Add<ParticleEmitter>(ParticleEffect{
                .sprites = {Sprite("particles/puff"), Sprite("particles/sparkle"), Sprite("particles/glow"), Sprite()},
                .colors = kPaints,
                .bursts = {{40}},
                .speed = {1, 4},
                .drag = 3,
                .size = 0.3f,
                .rotation = {0, 360}})
            .Play();
        Node& comet = Place({});
        comet.Add<Trail>(TrailStyle{.headColor = Rgb(0xFFC400)});
        // The comet moves before each frame, so the trail finds a new place every time. These
        // twenty frames also let the particles spread before the picture is taken.
        for (int frame = 0; frame < 20; ++frame) {
            comet.SetPosition({frame * 0.12f - 2, 0.3f, 6 + 0.2f * std::sin(frame * 0.4f)});
            RunFrames(1);
        }
    }

    static Node& Place(Vec3 position) {
        Node& node = Root().AddChild();
        node.SetPosition(position);
        return node;
    }
};

// The scene has 151 mesh renderers but only three meshes. The bound therefore holds only if copies
// of a mesh are drawn together whatever their paint: the figures use all eight paints, so a call
// for each paint would already exceed it.
TEST_F(ToyScene, TakesOneCallForEachMeshAndFewBeside) {
    SaveShot("toy_scene");
    // Three meshes, their shadows, what lies flat in the world, and the captions on their band.
    EXPECT_LE(Renderer::DrawToCompletion().drawCalls, 7);
}

}  // namespace
}  // namespace lanehop
