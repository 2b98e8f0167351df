// The invitation to a live event, and the bubble that opens either it or the event's own popup.
#pragma once

#include "common_ui/flow/queue_action_show.h"
#include "toolkit/popup/base_popup.h"
#include "toolkit/sound/sound_manager.h"

namespace lanehop {

enum class OpenFrom { Bubble, AutoPopup };

class IPreparePopup {
public:
    virtual ~IPreparePopup() = default;
    virtual void SetFrom(OpenFrom openFrom) = 0;
};

/// An event that shows it from the popup queue sets `AutoPopup`, and a back action that hands the queue on.
template <class PopupCurrent, class PopupTarget>
class BasePreparePopup : public BasePopup<PopupCurrent>, public IPreparePopup {
public:
    void SetFrom(OpenFrom openFrom) override { openFrom_ = openFrom; }

    /// Joins the event. If the queue opened this popup, the event's own takes its place and its duty to hand over.
    void OnClickContinue() {
        SoundManager::Play(SoundKey::TapButton);
        JoinEvent();
        if (openFrom_ == OpenFrom::Bubble) return ContinueFromBubble();
        this->onBack = {};
        PopupTarget::Get().SetOnBack(&QueueActionShow::HandOver).ShowPopupReplace(false);
    }

protected:
    virtual void JoinEvent() = 0;
    /// What follows the joining when the player came by the bubble.
    virtual void ContinueFromBubble() {}

private:
    OpenFrom openFrom_ = OpenFrom::Bubble;
};

template <class PopupPrepare, class PopupTarget>
class BaseBubbleCanShowPreparePopup : public ui::Element {
public:
    virtual void OnClickShow() {
        SoundManager::Play(SoundKey::TapButton);
        if (!ConditionShowAnyPopup()) return;
        if (ConditionShowPreparePopup()) {
            PopupPrepare::Get().SetFrom(OpenFrom::Bubble);
            PopupPrepare::Show();
            callBackShowPreparePopup()();
        } else if (ConditionShowTargetPopup()) {
            PopupTarget::Show();
            callBackShowTargetPopup()();
        }
    }

protected:
    virtual bool ConditionShowAnyPopup() const = 0;
    virtual bool ConditionShowPreparePopup() const = 0;
    virtual bool ConditionShowTargetPopup() const = 0;
    /// Each runs after its popup has opened.
    virtual Action callBackShowPreparePopup() { return {}; }
    virtual Action callBackShowTargetPopup() { return {}; }
};

}  // namespace lanehop
