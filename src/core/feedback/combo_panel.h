// What a combo looks like: its counter over a draining bar, and the compliments that pop up.
#pragma once

#include "toolkit/kit/kit.h"

namespace lanehop {

class ComboPanel : public ui::Widget<ComboPanel> {
public:
    /// Hidden, at the top of the scene's screen layer.
    static ComboPanel& AddToScene();

    void ShowCount(int combo);
    kit::ProgressView& Timer() const { return *timer_; }
    /// The first two tiers drift up; later ones burst in, and the grandest throw stars.
    void ShowCompliment(Sprite picture, int tier);

private:
    void OnCreated() override;

    ui::Text* count_ = nullptr;
    kit::ProgressView* timer_ = nullptr;
};

}  // namespace lanehop
