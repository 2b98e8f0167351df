// The station above the bays. Every theme fills the same plan with things of its own, and is baked into one mesh.
#include <map>

#include "core/art/props.h"
#include "core/art/scenery.h"
#include "core/board/dimensions.h"
#include "core/passengers/path_passenger.h"
#include "engine/render/mesh_renderer.h"

namespace lanehop {
namespace {

using namespace Props;

/// Wider and deeper than any camera sees.
constexpr float kHalfWidth = kSceneryReach, kFarZ = 18;
constexpr float kStreetZ = 7.45f;  // the fronts of the first row of buildings
constexpr float kSkylineZ = 9.1f;  // and of the row behind
constexpr float kPitch = 1.62f;    // from one building to the next
constexpr float kGroundY = 0.01f;
/// Props lean away from the steep camera by this much of their height, which would otherwise see little but roofs.
constexpr float kLean = 0.5f;

/// The hall that passengers come out of, from its front wall at the door.
constexpr float kTerminalHeight = 0.92f, kTerminalDepth = 0.7f;
// The overhang counts front and back together, 0.08 each. The taper is the share of the roof's
// depth left at its top: 0.86 at the foot, 0.602 above.
constexpr float kTerminalRoofRise = 0.26f, kTerminalRoofOverhang = 0.16f, kTerminalRoofTaper = 0.7f;
/// From the door, which is the last point of the queue's path.
constexpr float kTerminalSetBack = 0.1f;

/// `index` counts the places of one kind, so that neighbours differ.
using Filler = void (*)(MeshBuilder& mesh, int index);

// The builders are plain function pointers, so a lambda given for one cannot capture anything: all
// it learns of its place is the index.
struct Theme {
    Color pavement, ground;
    Colors terminal;
    void (*centrepiece)(MeshBuilder&);
    Filler ornament, street, skyline;
    /// Where the ground gives way to the sea, if it does.
    float shoreZ = 0;
};

// The index may grow without end, but must not be negative. A braced list lives only until the end
// of the full expression, so the result has to be used within it, not kept by reference.
template <class T, std::size_t N>
const T& Cycle(const T (&choices)[N], int index) {
    return choices[index % N];
}

constexpr Colors kTownColors[] = {{Rgb(0xFFB38A), Rgb(0xC9825E), kTeal},
                                  {Rgb(0x8FD8D2), Rgb(0x5FA6A8), kCoral},
                                  {Rgb(0xFFE08A), Rgb(0xCFA95A), kSky},
                                  {Rgb(0xC7B2F5), Rgb(0x8F7DC4), kSun},
                                  {Rgb(0xFFB5CE), Rgb(0xC9809C), kLeaf}};
constexpr Color kBrights[] = {kCoral, kSky, kSun, kLilac, kTeal};

void Scaled(MeshBuilder& mesh, Vec3 place, float scale, auto build) {
    mesh.Push(place, Vec3(0), Vec3(scale));
    build();
    mesh.Pop();
}

constexpr Theme kThemes[kStationThemes] = {
    // City
    {Rgb(0xEFE6D8),
     Rgb(0xA9D98A),
     {kIvory, kSky, kCoral},
     Fountain,
     [](MeshBuilder& mesh, int i) { i % 3 == 2 ? Bush(mesh, kRose) : Tree(mesh); },
     [](MeshBuilder& mesh, int i) {
         Block(mesh, {1.46f, Cycle({1.05f, 1.42f, 1.05f}, i), 1}, Cycle(kTownColors, i));
     },
     [](MeshBuilder& mesh, int i) {
         // Three heights against five colours repeat only after fifteen buildings. The shift by 2
         // keeps a building from sharing its colour with the one of equal index in the street.
         Block(mesh, {1.5f, Cycle({1.8f, 2.55f, 2.2f}, i), 1.1f}, Cycle(kTownColors, i + 2));
     }},
    // Beach
    {Rgb(0xE8C08A),
     Rgb(0xFCE6AE),
     {kWhite, kTeal, kCoral},
     Sandcastle,
     [](MeshBuilder& mesh, int i) { i % 2 ? Parasol(mesh, Cycle(kBrights, i / 2)) : Palm(mesh); },
     [](MeshBuilder& mesh, int i) {
         // Houses take the even indices, and with five colours these still reach every one: 0, 2,
         // 4, 6, 8 pick colours 0, 2, 4, 1, 3.
         i % 2 ? Parasol(mesh, Cycle(kBrights, i))
               : House(mesh, {0.9f, 0.55f, 0.55f}, {Cycle(kBrights, i), kIvory, kWhite});
     },
     [](MeshBuilder& mesh, int i) {
         // Even places stay empty, so open water shows between the boats. Places 1, 3 and 5 take
         // the offsets 1.4, -0.5 and 0.3, which breaks up the row.
         if (i % 2)
             Scaled(mesh, kForward * Cycle({-0.5f, 1.4f, 0.3f}, i), 1, [&] { Sailboat(mesh, Cycle(kBrights, i)); });
     },
     8.3f},
    // Park
    {Rgb(0xF3E2BF),
     Rgb(0x93D96C),
     {kIvory, kCoral, kLeaf},
     Pond,
     [](MeshBuilder& mesh, int i) {
         // Odd places get bushes: 1, 3, 5 are sun, rose, white. Of the trees at even places every
         // second one is rose, beginning with 0.
         i % 2 ? Bush(mesh, Cycle({kRose, kSun, kWhite}, i)) : Tree(mesh, i % 4 ? kLeaf : kRose);
     },
     [](MeshBuilder& mesh, int i) {
         Scaled(mesh, kForward * 0.4f, 1.45f, [&] { Tree(mesh, Cycle({kLeaf, kRose, Rgb(0x8FD13F)}, i)); });
         Scaled(mesh, kRight * 0.8f, 1, [&] { Bush(mesh, Cycle(kBrights, i)); });
     },
     [](MeshBuilder& mesh, int i) {
         Scaled(mesh, kForward * (i % 2 * 0.7f), 2,
                [&] { i % 3 ? Tree(mesh, kLeaf.Shaded(0.9f)) : Pine(mesh, false); });
     }},
    // Snow
    {Rgb(0xCFDDF2),
     Rgb(0xEAF3FF),
     {Rgb(0xD98A5A), kSnow, kCoral},
     Snowman,
     [](MeshBuilder& mesh, int) { Pine(mesh, true); },
     [](MeshBuilder& mesh, int i) {
         House(mesh, {1.2f, 0.66f, 0.8f}, {Cycle({Rgb(0xE5655A), Rgb(0x5B93D9), Rgb(0xE8A94F)}, i), kSnow, kWood});
     },
     [](MeshBuilder& mesh, int i) { Scaled(mesh, kForward * (i % 2 * 0.8f - 0.3f), 1.9f, [&] { Pine(mesh, true); }); }},
    // Fair
    {Rgb(0xFBDDE6),
     Rgb(0xB5E08E),
     {Rgb(0xFFE9A8), kLilac, kRose},
     Carousel,
     [](MeshBuilder& mesh, int i) { i % 3 == 1 ? Tree(mesh) : Balloons(mesh); },
     [](MeshBuilder& mesh, int i) { Scaled(mesh, kForward * 0.6f, 1, [&] { Tent(mesh, Cycle(kBrights, i)); }); },
     [](MeshBuilder& mesh, int i) {
         // A wheel stands at every fourth place. BakeStation counts the skyline from x = -28.9, so
         // places 16 and 20 put wheels at about -2.98 and 3.5, both in the middle band.
         Scaled(mesh, {}, i % 4 ? 1.6f : 1.3f, [&] { i % 4 ? Tree(mesh) : FerrisWheel(mesh); });
     }},
};

Vec2 OnBoard(Vec2 waypoint) { return waypoint + Vec2(Board::kQueueOrigin); }

/// Puts a prop on the ground, leaning. `build` is given the mesh to build it in.
void Stand(BandedMesh& baking, Vec2 place, auto build) {
    // A shear, not a turn: the foot stays where it is and heights are kept, while a point 0.92 up
    // moves 0.46 back. The whole prop goes into the band of its foot's x, even where it reaches
    // over the border.
    Mat4 lean(1);
    lean[1].z = kLean;
    lean[3] = Vec4(place.x, kGroundY, place.y, 1);
    MeshBuilder& mesh = baking.At(place.x);
    mesh.Push(lean);
    build(mesh);
    mesh.Pop();
}

void Strip(MeshBuilder& mesh, Color color, float nearZ, float farZ, float height = kGroundY) {
    mesh.Use({color}).Plate({0, height, (nearZ + farZ) / 2}, {2 * kHalfWidth, farZ - nearZ});
}

void AddGround(BandedMesh& baking, const Theme& theme) {
    constexpr float kPavementEnd = 5.5f, kSlab = 0.5f;
    MeshBuilder& mesh = baking.Middle();
    Strip(mesh, theme.pavement, kStationKerbY, kPavementEnd);
    Strip(mesh, theme.ground, kPavementEnd, theme.shoreZ > 0 ? theme.shoreZ : kFarZ);
    mesh.Use({theme.pavement.Shaded(0.93f)});
    // The joints lie 0.003 above the pavement, as surfaces at one height would flicker through
    // each other. The border strip below lies at 0.005 and so covers their far ends.
    for (float x = -kHalfWidth; x < kHalfWidth; x += kSlab)
        mesh.Plate({x, kGroundY + 0.003f, (kStationKerbY + kPavementEnd) / 2}, {0.02f, kPavementEnd - kStationKerbY});
    Strip(mesh, theme.pavement.Shaded(0.88f), kPavementEnd - 0.03f, kPavementEnd + 0.03f, kGroundY + 0.005f);
    if (theme.shoreZ == 0) return;

    Strip(mesh, kWater, theme.shoreZ, kFarZ);
    int wave = 0;
    // The discs are 0.7 apart and wider than that, so they merge into a scalloped shore. The water
    // disc lies above the white one and reaches 0.15 up the beach against its 0.26, which leaves a
    // rim of foam 0.11 wide.
    for (float x = -kHalfWidth; x < kHalfWidth; x += 0.7f, ++wave) {
        MeshBuilder& sea = baking.At(x);
        sea.Use({kWhite}).Disc({x, kGroundY + 0.003f, theme.shoreZ + 0.2f}, 0.46f);
        sea.Use({kWater}).Disc({x, kGroundY + 0.006f, theme.shoreZ + 0.32f}, 0.47f);
        // Multiplying by 7 modulo 9 scatters the glints over nine rows without chance: waves 0, 1,
        // 2, 3 fall in rows 0, 7, 5, 3, and each row comes once in nine waves.
        sea.Use({Rgb(0xB5ECFF)})
            .Plate({x, kGroundY + 0.003f, theme.shoreZ + 1 + wave * 7 % 9 * 0.45f}, {0.45f, 0.05f}, 0.02f, 1);
    }
}

/// A mid-toned walkway under a queue, on which light and dark passengers both stand out.
void AddLane(MeshBuilder& mesh, PathPassenger::Path path, float width) {
    // The white edge is laid first, lower and 0.07 wider, so 0.035 of it shows on either side.
    // Doing the whole path once per layer keeps one segment's edge from covering the next one's
    // walkway.
    for (const bool edge : {true, false}) {
        const float height = kGroundY + (edge ? 0.008f : 0.012f), side = width + (edge ? 0.07f : 0);
        mesh.Use({edge ? kWhite : Rgb(0xA3AECB)});
        // Written as i + 1 because size() - 1 would wrap round on an empty path. Fewer than two
        // points draw nothing.
        for (std::size_t i = 0; i + 1 < path.size(); ++i) {
            const Vec2 from = OnBoard(path[i]), to = OnBoard(path[i + 1]), middle = (from + to) / 2.f;
            // The board's y is the mesh's z, and a positive turn about the up axis takes x towards
            // -z, hence the minus: a segment straight up the board is turned by -90.
            mesh.Push({middle.x, height, middle.y}, {0, -glm::degrees(std::atan2(to.y - from.y, to.x - from.x)), 0});
            // Each plate runs half its width past both waypoints and has nearly round ends, so
            // that segments meet in a smooth bend. The 0.001 keeps the corner radius just below
            // half the side.
            mesh.Plate({}, {glm::distance(from, to) + side, side}, side / 2 - 0.001f, 3).Pop();
        }
    }
}

/// The hall that passengers come out of; `doors` are measured from its middle.
void AddTerminal(MeshBuilder& mesh, const Colors& colors, float width, std::initializer_list<float> doors) {
    constexpr float kHeight = kTerminalHeight, kDepth = kTerminalDepth;
    // The front wall is at z = 0 and the hall extends behind it, so doors, awnings and windows all
    // sit at z = 0.
    mesh.Use(Plaster(colors.wall)).Box({0, kHeight / 2, kDepth / 2}, {width, kHeight, kDepth}, {.cornerRadius = 0.05f});
    mesh.Shadow({0, 0.2f, kDepth / 2}, {width, 0.4f, kDepth}, 0.1f);
    mesh.Use({colors.roof, Paint::None, 0.4f})
        .Box({0, kHeight + kTerminalRoofRise / 2, kDepth / 2},
             {width + 0.2f, kTerminalRoofRise, kDepth + kTerminalRoofOverhang},
             {.bevel = 0.1f, .steps = 2, .topScale = {0.94f, kTerminalRoofTaper}});
    for (const float x : doors) {
        Opening(mesh, {x, 0.3f, 0}, {0.66f, 0.6f}, Rgb(0x2C3560));
        Awning(mesh, {x, 0.82f, 0}, 0.96f, colors.trim);
        // Mirroring supplies the windows on the other side. Of doors at -d and d only the second
        // builds one, at d + 0.68, or each would be laid twice; a lone door at 0 gets both of its
        // windows.
        mesh.Mirrored(Axis::X, [&] {
            if (x >= 0) Opening(mesh, {x + 0.68f, 0.45f, 0}, {0.2f, 0.34f}, Rgb(0x9ADBFF));
        });
    }
    // The clock.
    mesh.Push({0, kHeight + 0.2f, -0.12f}, {-90, 0, 0}).Use({colors.trim}).Cylinder({}, 0.24f, 0.08f, {.sides = 16});
    mesh.Use({kWhite, Paint::None, 0, 1}).Disc(kUp * 0.044f, 0.185f, 16);
    mesh.Use({kSlate}).Plate({0, 0.05f, 0.055f}, {0.03f, 0.14f}).Plate({0.04f, 0.05f, 0}, {0.11f, 0.03f}).Pop();
}

/// Beyond the square, out to the edges of a wide window, the pavement and the lawn go on in the square's rhythm.
void AddPromenade(BandedMesh& baking, const Theme& theme, int& index) {
    // Each step sets a lamp, a bench and two ornaments. Stopping a pitch short of the edge keeps
    // the lamp, the outermost at x + 1.15, inside the ground. The index runs on from the caller's,
    // so the mix of ornaments continues.
    constexpr float kFrom = 7.35f, kLampPitch = 2.3f;
    for (const float way : {-1.f, 1.f})
        for (float x = kFrom; x < kHalfWidth - kLampPitch; x += kLampPitch) {
            Stand(baking, {way * (x + 1.15f), 5.2f}, Lamp);
            Stand(baking, {way * x, 5.15f}, Bench);
            Stand(baking, {way * (x - 0.3f), 6.15f}, [&](MeshBuilder& mesh) { theme.ornament(mesh, index++); });
            Stand(baking, {way * (x + 0.85f), 6.6f}, [&](MeshBuilder& mesh) { theme.ornament(mesh, index++); });
        }
}

BandedMesh::Meshes BakeStation(const Theme& theme, StationLayout layout) {
    using namespace PathPassenger;
    const bool side = layout == StationLayout::Side;
    BandedMesh baking;
    AddGround(baking, theme);

    // For two queues only the right door is read and the left one is taken as its mirror image, so
    // both paths must end at the same height and equally far from the middle.
    const Vec2 door = OnBoard(Door(side ? Path(List1Door) : Path(List2DoorRight)));
    const Vec2 terminal{side ? door.x : 0, door.y + kTerminalSetBack};
    const float terminalWidth = side ? 1.8f : 3.8f;
    if (side) {
        AddLane(baking.Middle(), List1Door, 0.5f);
        Stand(baking, terminal, [&](MeshBuilder& mesh) { AddTerminal(mesh, theme.terminal, terminalWidth, {0}); });
        Stand(baking, {0.1f, 6.4f}, theme.centrepiece);
        Stand(baking, {-1.3f, 5.75f}, Bench);
    } else {
        for (const Path path : {Path(List2DoorLeft), Path(List2DoorRight)}) AddLane(baking.Middle(), path, 0.4f);
        Stand(baking, terminal, [&](MeshBuilder& mesh) {
            AddTerminal(mesh, theme.terminal, terminalWidth, {-door.x, door.x});
        });
        Stand(baking, {0, 6.05f},
              [&](MeshBuilder& mesh) { Scaled(mesh, {}, 0.72f, [&] { theme.centrepiece(mesh); }); });
    }
    for (const float x : {-6.2f, -3.9f, 3.9f, 6.2f}) Stand(baking, {x, 5.2f}, Lamp);
    for (const float x : {-5.f, 2.95f, 5.1f}) Stand(baking, {x, 5.15f}, Bench);

    constexpr Vec2 kOrnaments[] = {{-2.35f, 6.55f}, {2.95f, 5.95f}, {3.3f, 6.6f},   {-3.15f, 6.1f}, {-4.2f, 6.5f},
                                   {4.3f, 6.1f},    {5.2f, 6.6f},   {-5.2f, 5.95f}, {-6.2f, 6.5f},  {6.3f, 6.1f}};
    int index = 0;
    const auto ornament = [&](MeshBuilder& mesh) { theme.ornament(mesh, index++); };
    for (const Vec2 place : kOrnaments) Stand(baking, place, ornament);
    // The increment comes first here, so this place gets index 11 instead of 10: a bush in the
    // city and the park, a parasol on the beach.
    if (side) Stand(baking, {-1.35f, 6.7f}, [&](MeshBuilder& mesh) { theme.ornament(mesh, ++index); });
    AddPromenade(baking, theme, index);

    // The street runs outwards from both sides of the terminal.
    constexpr float kSeen = kHalfWidth - 0.8f;
    // The first building stands half the terminal, half a pitch and a gap of 0.1 from the
    // terminal's middle: 1.81 for the side layout, 2.81 for the facing one.
    for (const float way : {-1.f, 1.f})
        for (float x = terminal.x + way * (terminalWidth + kPitch + 0.2f) / 2; std::abs(x) < kSeen; x += way * kPitch)
            Stand(baking, {x, kStreetZ}, [&](MeshBuilder& mesh) { theme.street(mesh, index++); });
    // Counted afresh from a fixed edge, so the skyline is the same in both layouts.
    index = 0;
    for (float x = -kSeen + 0.3f; x < kSeen; x += kPitch)
        Stand(baking, {x, kSkylineZ}, [&](MeshBuilder& mesh) { theme.skyline(mesh, index++); });
    return baking.Build();
}

}  // namespace

Vec3 StationTop() {
    using namespace PathPassenger;
    const Vec2 door =
        std::max(OnBoard(Door(List1Door)), OnBoard(Door(List2DoorRight)), [](Vec2 a, Vec2 b) { return a.y < b.y; });
    // The roof's top is narrower than its foot, and the whole of it leans back.
    const float height = kTerminalHeight + kTerminalRoofRise;
    // Half the hall's depth plus half the narrowed roof's: 0.35 + 0.301 = 0.651. The lean adds 0.5
    // * 1.18 = 0.59. The sum mirrors the roof box in AddTerminal and the shear in Stand, and has
    // to change with them.
    const float back = kTerminalDepth / 2 + kTerminalRoofTaper * (kTerminalDepth + kTerminalRoofOverhang) / 2;
    return {door.x, kGroundY + height, door.y + kTerminalSetBack + back + kLean * height};
}

Node& BuildStation(Node& board, int theme, StationLayout layout) {
    static std::map<std::pair<int, StationLayout>, BandedMesh::Meshes> baked;
    BandedMesh::Meshes& meshes = baked[{theme, layout}];
    // Baked on first use and kept for the rest of the run. A new entry holds null meshes, and the
    // middle one is never null once baked, as it carries the ground. Themes past the last start
    // over, 7 showing the third; a negative one would index outside the table.
    if (!meshes.front()) meshes = BakeStation(kThemes[theme % kStationThemes], layout);

    Node& station = board.AddChild("Station");
    // The meshes are built with y up, so the board's own turn is undone here. Negated angles do
    // that for a turn about a single axis.
    station.SetLocalEuler(-Board::kFrameEuler);
    BandedMesh::Show(BandedMesh::AddRenderers(station), meshes);
    return station;
}

}  // namespace lanehop
