/*
 * Lays the multipliers out on an arc and swings an arrow across them. Aim turns the arrow and maps
 * its angle to a slot, kept in cacheIndex_, and StopAndGetMore reads the multiplier from there.
 */
#include "common_ui/widgets/ui_spin_more_gold_ads.h"

#include "toolkit/kit/kit.h"

namespace lanehop {
namespace {

constexpr float kSwingDegrees = 45, kSlotDegrees = 20, kFanDegrees = 50;
constexpr float kRadius = 380;
constexpr std::array kTones{kit::Blue, kit::Purple, kit::Orange, kit::Purple, kit::Blue};

}  // namespace

void UISpinMoreGoldAds::OnCreated() {
    Element::OnCreated();
    Size(640, 420);
    for (int i = 0; i < std::ssize(Data); ++i) {
        // The slots centre on 40, 20, 0, -20 and -40 degrees, where a positive angle lies to the
        // left.
        const float degrees = kFanDegrees - kSlotDegrees * (i + 0.5f), angle = glm::radians(degrees);
        auto& slot = kit::Picture(GetNode(), kit::Toned("round", kTones[i]), 128).Anchor(ui::Bottom).Turned(degrees);
        kit::Label(slot, fmt::format("x{}", Data[i]), 48, kit::EdgeOf(kTones[i])).Stretch({12, 0, 12, 10});
        slots_[i] = &slot.At(kRadius * Vec2(-std::sin(angle), std::cos(angle))).GetNode();
    }
    arrow_ = &ui::AddImage(GetNode(), "widgets/needle").Anchor(ui::Bottom).Pivot({0.5f, 0.14f}).GetNode();
}

void UISpinMoreGoldAds::DoSpin() {
    swing_.Kill();
    Aim(-kSwingDegrees);
    swing_ = Tween::Value(this, -kSwingDegrees, kSwingDegrees, 1, [this](float degrees) { Aim(degrees); })
                 .Ease(Ease::InOutQuad)
                 .Loops(Tween::kForever, Loop::Yoyo);
}

float UISpinMoreGoldAds::StopAndGetMore() {
    swing_.Kill();
    // Before the first swing cacheIndex_ is -1, and the result is Data[0], 1.5.
    return Data[std::max(cacheIndex_, 0)];
}

void UISpinMoreGoldAds::Aim(float degrees) {
    arrow_->Turned(degrees);
    // At -45 degrees this is 95 / 20, cut to 4, and at 45 it is 5 / 20, cut to 0. The swing must
    // stay inside the fan's 50 degrees: at -50 the index would be 5, past the last slot.
    const int index = static_cast<int>((kFanDegrees - degrees) / kSlotDegrees);
    if (index == cacheIndex_) return;
    if (cacheIndex_ >= 0) Tween::Scale(slots_[cacheIndex_], 1.f, 0.2f);
    cacheIndex_ = index;
    Tween::Scale(slots_[index], 1.2f, 0.2f);
    UpdateTextMoreGold(Data[index]);
}

}  // namespace lanehop
