// The play popup's row for the run of wins that earns Super VIP. Hidden while the shop has no such status.
#pragma once

#include "common_ui/feature_hooks.h"
#include "toolkit/kit/kit.h"

namespace lanehop {

class SuperVipProgress : public ui::Widget<SuperVipProgress> {
public:
    /// Counts from what the player saw last to what it is now.
    void Refresh();
    void OnBuySuperVIPPack(const ReactiveSuperVIP& message);

private:
    void OnCreated() override;
    void Show(float wins);
    Routine CountUp(int last, int current);
    Routine CountToFull(Action after);
    void PunchIcon(float seconds);
    void OfferPackIfDue();

    Handle<ISuperVipStreak> streak_;
    ui::Image* icon_ = nullptr;
    kit::ProgressView* bar_ = nullptr;
    ui::Image* lock_ = nullptr;
};

}  // namespace lanehop
