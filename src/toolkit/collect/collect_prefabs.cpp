/*
 * Describes each look as a name and a builder that adds the node under a given parent.
 * UICollectEffect spawns them through its pools and fills in position, scale, picture and text
 * afterwards, so most pictures and texts start out empty here. The three bursts share one recipe,
 * Sparkles, and differ in color, count and speed.
 */
#include "toolkit/collect/collect_prefabs.h"

#include "engine/ui/particles.h"
#include "toolkit/kit/kit.h"

namespace lanehop::inline KivVesparToolkit {
namespace {

constexpr float kIconSize = 110;

Prefab Sparkles(std::string name, Color color, int count, float speed) {
    // The builder runs long after Sparkles has returned, so it must capture its settings by copy.
    // A speed of 36 gives particles between 18 and 36.
    return {std::move(name), [=](Node& parent) -> Node& {
                return ui::AddParticles(parent, {.sprites = {Sprite("kit/sparkle")},
                                                 .colors = {kWhite, color, color},
                                                 .duration = 0.1f,
                                                 .bursts = {{.count = count}},
                                                 .radius = 1.5f,
                                                 .speed = {speed / 2, speed},
                                                 .life = {0.35f, 0.6f},
                                                 .drag = 4,
                                                 .size = {2, 4},
                                                 .sizeOverLife = {0.5f, 1, 0.8f, 0},
                                                 .spin = {-120, 120}});
            }};
}

}  // namespace

const Prefab CollectPrefabs::kIconWithText("FlyingAmount", [](Node& parent) -> Node& {
    auto& view = ui::AddWidget<kit::AmountView>(parent, "FlyingAmount");
    // SpawnAmount reaches the picture and the text through these two pointers, so both must be set
    // here.
    view.icon = &kit::Picture(view, Sprite(), kIconSize);
    // The label sits 0.65 * 110 = 71.5 units below the icon.
    view.text = &kit::Label(view, "", 52).Size(300, 70).At(0, -0.65f * kIconSize);
    return view;
});

const Prefab CollectPrefabs::kIcon("FlyingIcon",
                                   [](Node& parent) -> Node& { return kit::Picture(parent, Sprite(), kIconSize); });

const Prefab CollectPrefabs::kText("FloatingText", [](Node& parent) -> Node& { return kit::Label(parent, "", 64); });

const Prefab CollectPrefabs::kGold("FlyingCoin", [](Node& parent) -> Node& {
    ui::Node& coin = kit::Picture(parent, Icon::Gold, kIconSize);
    // CoCollectGold fetches this group with Get to fade the coin in, so it has to be part of the
    // prefab.
    coin.Add<ui::Group>();
    return coin;
});

const Prefab CollectPrefabs::kEffectCollect = Sparkles("CollectSparkles", Rgb(0xBFF0FF), 10, 36);
const Prefab CollectPrefabs::kEffectCollectPlayButton = Sparkles("PlayButtonSparkles", Rgb(0xD6FF9E), 22, 80);
const Prefab CollectPrefabs::kEffectCollectGold = Sparkles("GoldSparkles", kit::kGold, 8, 28);

}  // namespace lanehop::inline KivVesparToolkit
