/*
 * Builds a stamp and two sets of confetti once, then plays them as one timed sequence. Show
 * silences the music, starts the stamp's clip, sets off the central burst with its sound and
 * haptics, and a moment later fires the cannons in the two bottom corners. The waits in Show are
 * tuned to the clip's keys and speed, so the two have to be changed together.
 */
#include "level_ui/notifiers/notifier_in_game_win.h"

#include "platform/haptics.h"
#include "toolkit/kit/kit.h"
#include "toolkit/sound/sound_manager.h"

namespace lanehop {
namespace {

constexpr float kStampSize = 620;

ParticleEffect Confetti(int count, Vec3 direction, float spread, Between speed) {
    return {.colors = {Rgb(0xFF5A6E), Rgb(0xFFD83C), Rgb(0x44E379), Rgb(0x3FA9FF), Rgb(0xFF8BDC), Rgb(0xB07CFF)},
            .bursts = {{.count = count}},
            .direction = direction,
            .spread = spread,
            .planar = true,
            .speed = speed,
            .life = {3, 5},
            .gravity = 700,
            .drag = 2,
            .size = {18, 30},
            .aspect = 1.7f,
            .rotation = {0, 360},
            .spin = {-220, 220},
            .flutter = {0.6f, 2}};
}

}  // namespace

void NotifierInGameWin::OnCreated() {
    Element::OnCreated();
    // A stamp of its own: the brand's logo here would read as the game starting over.
    ui::Node& stamp = ui::AddNode(GetNode(), "Stamp").At(0, 120);
    kit::Halo(stamp, 1500);
    kit::Picture(stamp, Sprite("feedback/win_stamp"), kStampSize);
    // At speed 0.7 the 1.7 second clip lasts about 2.43 seconds, and the waits in Show add up to
    // 2.4, so the routine ends just as the stamp has shrunk away. The burst after 1.2 seconds
    // falls at clip time 0.84, while the stamp swells from 0.94 to 1.08.
    logoIcon_ = &GetNode().Add<Animator>().Add(
        Clip("appear", 1.7f)
            .Scale(
                "Stamp",
                {{0, 0}, {0.5f, 1, Ease::OutBack}, {0.8f, 0.94f}, {0.95f, 1.08f}, {1.5f, 1}, {1.7f, 0, Ease::InBack}})
            .RotationZ("Stamp", {{0, -20}, {0.5f, 0, Ease::OutBack}}));
    logoIcon_->SetSpeed(0.7f);

    explosionConfetti_ = &ui::AddParticles(GetNode(), Confetti(90, kUp, 180, {400, 1900})).At(0, 120);
    upDirectionConfetti_ = &ui::AddNode(GetNode(), "Cannons").Stretch();
    for (const float side : {0.f, 1.f}) {
        // Both cannons lean inwards: side 0 aims along (0.3, 1) and side 1 along (-0.3, 1).
        const Vec3 aim = glm::normalize(Vec3(0.3f - 0.6f * side, 1, 0));
        ui::AddParticles(*upDirectionConfetti_, Confetti(70, aim, 16, {2400, 5600})).Anchor({side, 0});
    }
}

Routine NotifierInGameWin::Show() {
    SoundManager::Instance().StopMusic();
    GetNode().SetActive(true);
    logoIcon_->Play("appear");
    co_await WaitSeconds(1.2f);

    SoundManager::Play(SoundKey::Firework);
    Haptics::Play(HapticPreset::Success);
    explosionConfetti_->Play();
    co_await WaitSeconds(0.2f);

    for (ui::Particles* cannon : upDirectionConfetti_->GetAllInChildren<ui::Particles>()) cannon->Play();
    co_await WaitSeconds(1);
}

}  // namespace lanehop
