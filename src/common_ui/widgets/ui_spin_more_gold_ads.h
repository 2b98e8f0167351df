// An arrow that swings over a fan of multipliers until the player stops it.
#pragma once

#include <array>

#include "engine/tween/tween.h"
#include "engine/ui/element.h"

namespace lanehop {

/// 640 x 420.
class UISpinMoreGoldAds : public ui::Widget<UISpinMoreGoldAds> {
public:
    /// From left to right.
    static constexpr std::array Data{1.5f, 2.f, 3.f, 2.f, 1.5f};

    void DoSpin();
    /// The multiplier under the arrow.
    float StopAndGetMore();
    /// -1 before the first swing.
    int IndexNow() const { return cacheIndex_; }

    /// Hears each multiplier that the arrow reaches.
    Callback<void(float)> UpdateTextMoreGold;

private:
    void OnCreated() override;
    void Aim(float degrees);

    ui::Node* arrow_ = nullptr;
    std::array<ui::Node*, Data.size()> slots_{};
    int cacheIndex_ = -1;
    Tween swing_;
};

}  // namespace lanehop
