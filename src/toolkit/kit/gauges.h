// The things that show an amount: counters, progress bars, reward tiles and red dots.
#pragma once

#include <string>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "toolkit/kit/buttons.h"
#include "toolkit/kit/tone.h"

namespace lanehop::kit {

/// An icon with a number beside or under it.
class AmountView : public ui::Widget<AmountView> {
public:
    void SetText(std::string amount) { text->SetText(std::move(amount)); }

    ui::Image* icon = nullptr;
    ui::Text* text = nullptr;
    /// A counter's green plus; null unless it was given an action.
    PushButton* plus = nullptr;
};

/// A cream pill, 320 x 88, with the icon over its left end.
AmountView& Counter(Node& parent, std::string name, Sprite icon, Action onPlus = {});
/// A square, 200 across, with the amount over its lower edge.
AmountView& RewardTile(Node& parent, Sprite icon, std::string amount);

class ProgressView : public ui::Widget<ProgressView> {
public:
    explicit ProgressView(Tone tone) : tone_(tone) {}

    /// 0..1
    float Value() const { return value_; }
    void SetValue(float value);
    /// Shown in the middle, such as "1/2".
    void SetText(std::string text) { label_->SetText(std::move(text)); }

private:
    void OnCreated() override;
    void OnRectChanged() override { SetValue(value_); }

    Tone tone_;
    float value_ = 0;
    ui::Image* fill_ = nullptr;
    ui::Text* label_ = nullptr;
};

/// 600 x 64, empty.
ProgressView& ProgressBar(Node& parent, Tone tone = Green);

/// A red dot on the parent's top right corner. It has no icon.
AmountView& RedDot(Node& parent, std::string text = "!");

}  // namespace lanehop::kit
