/*
 * Assembles a chest from a base and two lids, one closed and one open, and gives it named clips
 * and skins. The clips find their targets by path, such as "Body/Lid", so the node names set in
 * OnCreated must match those used in the clips. A skin swaps the three sprites and leaves the
 * motion alone. The images are created with a default Sprite, and AddTo sets the skin right after
 * creation.
 */
#include "common_ui/rewards/chest_view.h"

namespace lanehop {
namespace {

constexpr std::array<std::string_view, 6> kSkins{"wood", "green", "blue", "purple", "pink", "orange"};
constexpr Vec3 kRest(1), kCrouched{1.16f, 0.82f, 1}, kStretched{0.9f, 1.16f, 1};

/// Swaps the two lids at that moment.
Clip WithLid(Clip clip, float time, bool open) {
    // `open` is the state the clip ends in. For true, the closed lid shows from 0 until `time` and
    // the open one from then on; for false, the reverse.
    return clip.Active("Body/Lid", {{0, open}, {time, !open}}).Active("Body/OpenLid", {{0, !open}, {time, open}});
}

Clip Snap(std::string name, bool open, float seconds) {
    // The lids swap between the crouch and the stretch. For 0.75 seconds the burst is at 0.525,
    // with the crouch at 0.465 and the stretch at 0.565. The keys stay in order only if `seconds`
    // is above about 0.134, since the stretch must come before the end.
    const float burst = seconds * 0.7f;
    return WithLid(
        Clip(std::move(name), seconds)
            .Stretch("Body", {{0, kRest}, {burst - 0.06f, kCrouched}, {burst + 0.04f, kStretched}, {seconds, kRest}}),
        burst, open);
}

const std::vector<std::shared_ptr<const Clip>>& ChestClips() {
    const auto share = [](Clip clip) { return std::make_shared<const Clip>(std::move(clip)); };
    // Built on the first call and shared by all chests, hence the pointers to const.
    static const std::vector clips{
        share(Clip("idle_close", 0.6f).Stretch("Body", {{0, kRest}, {0.3f, {1.03f, 0.97f, 1}}, {0.6f, kRest}})),
        share(Clip("idle_open", 0.6f).Active("Body/Lid", {{0, false}}).Active("Body/OpenLid", {{0, true}})),
        share(Snap("open", true, 0.75f)),
        share(Snap("close", false, 0.35f)),
        share(
            Clip("idle2", 1.1f)
                .RotationZ("Body", {{0.2f, 0}, {0.32f, 7}, {0.46f, -7}, {0.6f, 9}, {0.74f, -9}, {0.88f, 6}, {1.1f, 0}})
                .Event(0.1f, "begin")),
        share(Clip("back", 0.6f)
                  .Stretch("Body",
                           {{0, kRest}, {0.12f, kCrouched}, {0.28f, kStretched}, {0.5f, kCrouched}, {0.6f, kRest}})
                  .Event(0.14f, "begin")
                  .Event(0.38f, "begin2")),
    };
    return clips;
}

}  // namespace

ChestView& ChestView::AddTo(Node& parent, float size, std::string_view skin) {
    auto& chest = ui::AddWidget<ChestView>(parent, "Chest").Size(size);
    chest.Clips().SetSkin(skin);
    return chest;
}

// Streaks below 1 look like 1 and those above 3 like 3: 0 gives green, 2 blue and 5 purple. No
// streak gives wood.
std::string_view ChestView::StreakSkin(int streak) { return kSkins[std::clamp(streak, 1, 3)]; }

void ChestView::OnCreated() {
    Element::OnCreated();
    ui::Node& body = ui::AddNode(GetNode(), "Body").Pivot({0.5f, 0.1f}).Stretch();
    const auto piece = [&](std::string name) { return &ui::AddImage(body, Sprite()).Named(std::move(name)).Stretch(); };
    ui::Image *openLid = piece("OpenLid"), *base = piece("Base"), *lid = piece("Lid");
    // A new chest starts closed, and idle_close does not touch the lids, so the open one has to be
    // hidden here.
    openLid->Shown(false);

    animator_ = &GetNode().Add<Animator>();
    for (const auto& clip : ChestClips()) animator_->Add(clip);
    for (const std::string_view skin : kSkins) {
        // The image pointers and the skin name are captured by value, as the callback outlives
        // this loop; the names view string literals, so they stay valid.
        animator_->AddSkin(std::string(skin), Bind([=] {
                               openLid->SetSprite(Sprite(fmt::format("chests/{}_lid_open", skin)));
                               base->SetSprite(Sprite(fmt::format("chests/{}_base", skin)));
                               lid->SetSprite(Sprite(fmt::format("chests/{}_lid", skin)));
                           }));
    }
}

}  // namespace lanehop
