// The win stamp and confetti between the last vehicle and the win popup.
#pragma once

#include "engine/anim/animator.h"
#include "engine/ui/particles.h"
#include "toolkit/notify/notify_manager.h"

namespace lanehop {

class NotifierInGameWin : public ui::Element, public INotifier {
public:
    /// The notifier stays shown, and its confetti goes on falling.
    Routine Show();
    /// The win popup takes it over.
    ui::Node& UpDirectionConfetti() const { return *upDirectionConfetti_; }

    /// The most that the stamp is enlarged as it grows in from nothing.
    static constexpr float kLargestStamp = 1.1f;

private:
    void OnCreated() override;

    Animator* logoIcon_ = nullptr;
    ui::Particles* explosionConfetti_ = nullptr;
    ui::Node* upDirectionConfetti_ = nullptr;
};

}  // namespace lanehop
