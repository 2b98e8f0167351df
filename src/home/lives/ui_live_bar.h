// The home screen's lives counter: the number on a heart, and the time to the next one.
#pragma once

#include "toolkit/kit/gauges.h"

namespace lanehop {

class UI_Live_Bar : public ui::Widget<UI_Live_Bar> {
public:
    /// Where lives fly to.
    ui::Node& Heart() const { return counter_->icon->GetNode(); }

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void Reload();
    void DetachTimers();
    void ShowRefillTime(std::int64_t secondsLeft);
    void ShowUnlimitedTime(std::int64_t secondsLeft);
    void OnClick();

    kit::AmountView* counter_ = nullptr;
    ui::Text* textAmount_ = nullptr;
};

}  // namespace lanehop
