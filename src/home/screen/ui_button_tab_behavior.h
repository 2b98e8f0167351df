// One tab of the home screen's bar. Its node's name is its text.
#pragma once

#include "toolkit/kit/buttons.h"

namespace lanehop {

class UIButtonTabBehavior : public ui::Widget<UIButtonTabBehavior> {
public:
    UIButtonTabBehavior(Sprite icon, Action onTap) : icon_(icon), onTap_(std::move(onTap)) {}

    /// Becoming the chosen one is logged, however that came about. Only a tap makes a sound.
    void OnChange(bool state);

private:
    void OnCreated() override;
    void OnTap();

    Sprite icon_;
    Action onTap_;
    kit::TabView* view_ = nullptr;
    bool selected_ = false;
};

}  // namespace lanehop
