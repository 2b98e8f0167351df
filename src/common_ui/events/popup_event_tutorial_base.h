// A popup that explains a feature in steps, which pop in one after another.
#pragma once

#include <vector>

#include "engine/tween/tween.h"
#include "engine/ui/controls/button.h"
#include "toolkit/popup/base_popup.h"

namespace lanehop {

/// Build fills in `listShow` and `closeBtn`.
template <class P>
class PopupEventTutorialBase : public BasePopup<P> {
public:
    /// `action` runs a frame after the popup has closed.
    P& OnShow(Action action) {
        onCloseAction_ = std::move(action);
        return static_cast<P&>(*this);
    }

protected:
    void OnEnabled() override {
        for (Node* item : listShow) item->SetLocalScale(0.f);
        closeBtn->SetInteractable(false);
    }

    Routine OnShowPopup() override {
        for (Node* item : listShow) {
            Tween::Scale(item, 1.f, 0.4f).Ease(Ease::OutBack);
            co_await WaitSeconds(0.2f);
        }
        closeBtn->SetInteractable(true);
    }

    void OnHidePopup() override {
        PopupUIManager::Instance().After(NextFrame(), [action = onCloseAction_] { action(); });
    }

    std::vector<Node*> listShow;
    /// Does not react until the last item has set off.
    ui::Button* closeBtn = nullptr;

private:
    Action onCloseAction_;
};

}  // namespace lanehop
