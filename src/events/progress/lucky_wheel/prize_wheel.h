// A wheel of prizes that turns to the one it lands on. Each element has a weight; Spin picks one in proportion to the
// weights and turns to it, SpinTo turns to an element chosen elsewhere. The pointer stands at the top.
//
//     PrizeWheel& wheel = ui::AddWidget<PrizeWheel>(panel, "Wheel", 8, 640.f);
//     wheel.OnSpinDone.Add(Bind(&PopupLuckyWheel::OnSpinDone));
//     wheel.SpinTo(3);
#pragma once

#include <vector>

#include "engine/base/signal.h"
#include "engine/ui/element.h"
#include "engine/ui/image.h"

namespace lanehop {

class PrizeWheel : public ui::Widget<PrizeWheel> {
public:
    /// Full turns before the wheel slows onto its element, and how long that takes.
    static constexpr int kTurns = 5;
    static constexpr float kSpinSeconds = 4.f;

    /// `size` across, in canvas units.
    PrizeWheel(int elements, float size) : probabilities_(elements, 1.f), size_(size) {}

    int Count() const { return static_cast<int>(probabilities_.size()); }
    float Probability(int index) const { return probabilities_.at(index); }
    void SetProbability(int index, float probability) { probabilities_.at(index) = probability; }
    /// The node at element `index`'s place on the disc, upright toward the rim, for its prize.
    ui::Node& Content(int index) const { return *contents_.at(index); }
    /// The disc that turns.
    ui::Node& Disc() const { return *disc_; }

    bool IsSpinning() const { return spinning_; }
    /// Drawn in proportion to the probabilities.
    int Pick() const;
    void Spin() { SpinTo(Pick()); }
    /// Ignored while a spin runs.
    void SpinTo(int index);
    /// Straight onto the element, with no spin and no events.
    void ShowAt(int index);

    /// When the wheel is shown again, before its first spin: the time to set the elements up.
    Signal<> OnStartGame;
    Signal<> OnStartSpin;
    /// With the index landed on.
    Signal<int> OnSpinDone;

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    Routine CoSpin(int index);
    /// The disc's angle, in degrees counter-clockwise, at which element `index` is under the pointer.
    float AngleOf(int index) const;

    std::vector<float> probabilities_;
    std::vector<ui::Node*> contents_;
    ui::Node* disc_ = nullptr;
    ui::Node* pointer_ = nullptr;
    float size_ = 0;
    float angle_ = 0;
    float lastPeg_ = 0;
    bool spinning_ = false;
};

}  // namespace lanehop
