/*
 * Draws the running combo as a count over a progress bar, and throws up a separate picture for
 * each compliment. The panel is built once, hidden, and ShowCount reveals it. Each compliment word
 * is driven by a routine of its own that ends by destroying the word.
 */
#include "core/feedback/combo_panel.h"

#include "engine/tween/tween.h"
#include "engine/ui/particles.h"
#include "toolkit/kit/sparks.h"
#include "toolkit/scene/scene_ui.h"

namespace lanehop {
namespace {

// Tiers count from 0: 0 and 1 drift, 2 and 3 burst in, and 4 upwards also hold longer and get
// stars.
constexpr int kFirstAnimatedTier = 2, kFirstGrandTier = 4;
constexpr Vec2 kComplimentSize{600, 200};
constexpr float kComplimentDrop = 330;  // below the top of the screen

Routine DriftUp(ui::Image& word) {
    // The steps run one after another, 1.3 seconds in all.
    co_await Tween::Fade(word, 1, 0.25f).From(0.f);
    co_await Tween::LocalMoveY(word.GetNode(), 40, 0.6f).Relative().Ease(Ease::InOutSine);
    co_await Tween::Fade(word, 0, 0.45f);
    word.GetNode().Destroy();
}

Routine BurstIn(ui::Image& word, float holdSeconds) {
    // Not awaited, so the wobble plays during the scaling, which also takes 0.7 seconds.
    Tween::PunchRotation(word.GetNode(), {0, 0, 8}, 0.7f, 6);
    co_await Tween::Scale(word.GetNode(), 1.15f, 0.7f).From(0.f).Ease(Ease::OutElastic);
    co_await Tween::Fade(word, 0, 0.5f).Delay(holdSeconds);
    word.GetNode().Destroy();
}

}  // namespace

ComboPanel& ComboPanel::AddToScene() {
    return ui::AddWidget<ComboPanel>(SceneUi::Instance().ScreenLayer(), "Combo")
        .Size(300, 100)
        .Dock(ui::Top)
        .At(0, -140)
        .Shown(false);
}

void ComboPanel::OnCreated() {
    Element::OnCreated();
    timer_ = &kit::ProgressBar(GetNode(), kit::Orange).Size(280, 36).Dock(ui::Bottom);
    count_ = &kit::Label(GetNode(), "", 50).Size(300, 64).At(0, 18).Tint(kit::kGold);
}

void ComboPanel::ShowCount(int combo) {
    Shown(true);
    count_->SetText(fmt::format("Combo x{}", combo));
    // Finishes a punch still running, so that the next one starts from the resting scale and quick
    // fills don't add up.
    Tween::CompleteAll(count_->GetNode());
    Tween::PunchScale(count_->GetNode(), Vec3(0.25f), 0.25f, 4);
}

void ComboPanel::ShowCompliment(Sprite picture, int tier) {
    // The word hangs on the panel's parent, so hiding the panel when the combo ends doesn't cut it
    // short.
    ui::Image& word =
        ui::AddImage(*GetNode().Parent(), picture).Size(kComplimentSize).Anchor(ui::Top).At(0, -kComplimentDrop);
    const bool grand = tier >= kFirstGrandTier;
    if (grand) {
        // Stars take their size from the word, so they wait until it has grown.
        ui::Particles& stars = ui::AddParticles(word, kit::StarBurst(8 * tier, 90.f * tier));
        stars.After(WaitSeconds(0.1f), [&stars] { stars.Play(); });
    }
    word.StartRoutine(tier < kFirstAnimatedTier ? DriftUp(word) : BurstIn(word, grand ? 1 : 0.5f));
}

}  // namespace lanehop
