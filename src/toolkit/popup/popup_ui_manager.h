// A scene's popups: makes them, stacks them over their backdrops, and puts them away. SceneUi adds one.
#pragma once

#include "toolkit/context/singleton.h"
#include "toolkit/popup/popup_stack.h"

namespace lanehop::inline KivVesparToolkit {

class PopupFadeManager;

class PopupUIManager : public MMSingleton<PopupUIManager>, public PopupStack {
public:
    /// The scene's popup of that class, made closed on first use.
    template <std::derived_from<Popup> T>
    T& GetPopup() {
        if (!popups_.contains(std::type_index(typeid(T)))) Register(AddPopupNode(typeid(T)).template Add<T>());
        return static_cast<T&>(*popups_.at(std::type_index(typeid(T))));
    }

    /// Makes those popups closed now, if they are not yet, and from a second on rasterises their art on worker
    /// threads at the sizes that their opening passes through: then none costs a slow frame when it first opens.
    template <std::derived_from<Popup>... T>
    void PrepareAhead() {
        PrepareArtOf({&static_cast<Popup&>(GetPopup<T>())...});
    }

    /// Top first, each through its own HidePopup.
    void HideAllPopup();
    /// The same behind a short fade of the whole stack.
    Routine CoHideAllPopupFadeOut();

    /// The popup that the next OnClickBack brings back, or none.
    void StackToNextPopup(std::optional<std::type_index> type) { next_ = type; }
    void ShowNextPopup();

    /// Only the placing and removing, without the popup's hooks: callers want the popup's own methods.
    void ShowPopup(std::type_index type);
    void HidePopup(std::type_index type);

    /// The parent of showing popups. What is moved here stays visible when they close.
    ui::Node& StackPopupTrans() const { return *stackPopupTrans_; }

    /// After every show and every hide.
    Signal<> CallbackShowPopup, CallbackHidePopup;

private:
    void OnCreated() override;
    ui::Node& AddPopupNode(std::type_index type);
    void Register(Popup& popup) { popups_[typeid(popup)] = &popup; }
    /// One popup shows at a time: those beneath the top one, and their backdrops, are hidden until it closes.
    void CoverAllButTop();
    void PrepareArtOf(const std::vector<Popup*>& popups);

    ui::Node* poolPopupTrans_ = nullptr;
    ui::Node* stackPopupTrans_ = nullptr;
    PopupFadeManager* fadeManager_ = nullptr;
};

}  // namespace lanehop::inline KivVesparToolkit
