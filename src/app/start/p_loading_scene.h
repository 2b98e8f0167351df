// The screen between two scenes: the title with a progress bar for the run's first load, a curtain for all later ones.
#pragma once

#include "engine/tween/ease.h"
#include "toolkit/kit/kit.h"
#include "toolkit/scene/additive_loading_manager.h"

namespace lanehop {

/// A bar with a little car riding on its end.
class UILoadingBarProgress : public ui::Widget<UILoadingBarProgress> {
public:
    /// 0..1
    void SetProgress(float value);

private:
    void OnCreated() override;

    kit::ProgressView* bar_ = nullptr;
    ui::Image* fxLoading_ = nullptr;
};

class PLoadingScene : public AdditiveLoadingManager {
    void OnCreated() override;
    void OnDestroyed() override { firstTime_ = false; }
    void BuildTitle();
    void BuildCurtain();

    Routine EntryFade() override;
    Routine ExitFade() override;
    void SetFade(float alpha) override { group_->SetAlpha(alpha); }
    void SetProgress(float progress) override;
    Routine SlideCurtain(float toX, Ease ease);

    static inline bool firstTime_ = true;

    ui::Group* group_ = nullptr;
    UILoadingBarProgress* bar_ = nullptr;  // on the title only
    ui::Node* curtain_ = nullptr;          // null on the title
};

}  // namespace lanehop
