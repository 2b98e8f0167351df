// What all popups do: open, replace one another, close, and answer the back key. Derive from BasePopup<T>.
#pragma once

#include <cstdint>

#include "engine/ui/element.h"

namespace lanehop::inline KivVesparToolkit {

class IPopup {
public:
    virtual ~IPopup() = default;

    /// Places the popup and plays its opening to the end, with none of ShowPopup's checks.
    virtual Routine CoShowPopup() = 0;
    /// Closes it with no follow-up.
    virtual void HidePopup() = 0;
    /// Opens it above the others before returning; one that is showing lower down is raised. Dropped while it is on
    /// top, or while another popup is in the midst of opening or closing.
    virtual void ShowPopup() = 0;
    /// The same in place of the current popup, which with `canBack` returns after this one's OnClickBack.
    virtual void ShowPopupReplace(bool canBack) = 0;
    /// The close button and the back key: clicks, closes, runs `onBack`, and brings back a replaced popup.
    virtual void OnClickBack() = 0;
    virtual ui::Node& GetGameObject() = 0;
};

// Markers, for the popup's class or another component on its node.
/// No backdrop.
class IPopupNotBlackFade {};
/// The backdrop fades in and out.
class IPopupDoFade {};
/// A tap on the backdrop is OnClickBack.
class IPopupBackOnFade {};

/// Its node fills the screen.
class Popup : public ui::Element, public IPopup {
public:
    Routine CoShowPopup() override;
    void HidePopup() override;
    void ShowPopup() override;
    void ShowPopupReplace(bool canBack) override;
    void OnClickBack() override;
    ui::Node& GetGameObject() override { return GetNode(); }

    /// Anywhere in the stack.
    bool IsShowing() const;

    /// The most that the opening enlarges `content`: it grows from 0.85 to 1 and overshoots a little.
    static constexpr float kMostOpeningScale = 1.02f;

protected:
    /// Once, while the popup is still inactive. `root` is `content`.
    virtual void Build(ui::Node& root) = 0;
    /// After each placement. It is not stopped by a close, unless the popup came by ShowPopupReplace.
    virtual Routine OnShowPopup() { return {}; }
    /// Before each close, while the popup is still active.
    virtual void OnHidePopup() {}
    /// Every showing popup hears the key. Override with nothing to ignore it.
    virtual void OnBackKey() { OnClickBack(); }
    /// Watches the back key, so an override calls this too.
    void OnUpdate() override;

    /// Fills the screen, and is scaled by the opening animation. Set it to null for none.
    ui::Node* content = nullptr;
    float durationShow = 0.15f;
    Action onBack;

private:
    void OnCreated() final;
    bool MayOpen() const;
    void Open();

    std::int64_t openedInFrame_ = -1;
};

}  // namespace lanehop::inline KivVesparToolkit
