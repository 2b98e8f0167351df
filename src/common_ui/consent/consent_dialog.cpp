/*
 * Asks the player one yes-or-no question through a single dialog that is built on first use and
 * afterwards hidden, not destroyed. Ask stores the caller's callback and activates the node; a tap
 * on either button reaches Answer, which hides the node and passes the choice on. The stored
 * callback doubles as the sign that a question is still open.
 */
#include "common_ui/consent/consent_dialog.h"

#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/layout.h"
#include "toolkit/kit/kit.h"
#include "toolkit/sound/sound_manager.h"

namespace lanehop {
namespace {

constexpr Color kBackdrop = Rgb(0x0B1230);
constexpr float kBackdropAlpha = 0.85f;
constexpr float kOpeningScale = 0.85f, kOpeningSeconds = 0.2f;

/// One answer and what it means, beside its icon.
void Meaning(Node& parent, Sprite icon, std::string text) {
    auto& row = ui::AddImage(parent, Sprite("kit/row")).Named("Meaning").Size(kit::kInnerWidth, 190);
    kit::Picture(row, icon, 100).Anchor(ui::Left).At(78, 4);
    kit::Body(row, std::move(text), 42).Align(ui::Left).Stretch({150, 16, 40, 24});
}

Handle<ConsentDialog>& Made() { return Immortal<Handle<ConsentDialog>>(); }

}  // namespace

void ConsentDialog::Ask(Callback<void(bool)> answer) {
    ConsentDialog& dialog = Get();
    // An earlier question that is somehow still open is refused first: each gets one answer.
    if (dialog.answer_) std::exchange(dialog.answer_, {})(false);
    dialog.answer_ = std::move(answer);
    dialog.GetNode().SetActive(true);
    // Plays for each question, as the same panel is used again, and runs on unscaled time so that
    // a slowed or paused game does not hold it up.
    Tween::Scale(dialog.panel_, 1, kOpeningSeconds).From(kOpeningScale).Ease(Ease::OutBack).Unscaled();
}

// Reads the handle without going through Get(), so merely asking does not build the dialog.
bool ConsentDialog::IsShowing() { return Made() && Made()->GetNode().IsActive(); }

ConsentDialog& ConsentDialog::Get() {
    // Placed under the persistent root so that a scene change does not take the dialog away.
    if (!Made()) Made() = Scenes::PersistentRoot().AddChild("ConsentDialog").Add<ConsentDialog>();
    return *Made();
}

void ConsentDialog::OnCreated() {
    ui::Node& canvas = ui::AddCanvas(GetNode(), LayerOrder::kSystemDialog, "ConsentCanvas");
    ui::Image& backdrop = ui::AddImage(canvas, kBackdrop).Named("ConsentBackdrop").Stretch();
    backdrop.SetAlpha(kBackdropAlpha);
    backdrop.GetNode().Add<ui::Button>();  // takes the taps meant for the game below

    auto& panel = kit::Panel(canvas, "Your Privacy", {.tone = kit::Blue, .spacing = 26});
    panel_ = &panel.GetNode();
    kit::Showcase(panel, Icon::Privacy, 250);
    kit::Body(panel,
              "Lane Hop is free because it shows ads. May we and our ad partners use data from this phone to choose "
              "ads for you, and to learn which ad brought you here?",
              44);
    Meaning(panel, Icon::Check, "Accept: ads match what you like, and partners learn which ad brought you.");
    Meaning(panel, Icon::Lock, "Refuse: ads stay general, and partners may not use your data to follow you.");
    auto& buttons = ui::AddRow(panel, 40).Named("Answers").Size(kit::kInnerWidth, 160);
    // Both answers get the same size. With the row's gap they take 360 + 40 + 360 = 760 of its
    // width.
    kit::Button(buttons, "Refuse", kit::Blue, Bind([this] { Answer(false); })).Size(360, 160);
    kit::Button(buttons, "Accept", kit::Green, Bind([this] { Answer(true); })).Size(360, 160);
    kit::Caption(panel, "Every level stays free either way.", 38);
}

void ConsentDialog::Answer(bool accepted) {
    SoundManager::Play(SoundKey::TapButton);
    GetNode().SetActive(false);
    // The node is hidden and the slot emptied before the callback runs. A callback that calls Ask
    // again therefore finds no open question to refuse, and the dialog it opens stays up.
    if (answer_) std::exchange(answer_, {})(accepted);
}

}  // namespace lanehop
