// Turns a container of pack banners into a carousel that shows one at a time: the banners stand side by side, the
// container eases to the current one, and arrows and sideways drags step to a neighbour.
//
//     auto& slider = ui::AddWidget<SliderExtension>(slot, "Carousel", content).Size(1000, 400);
//     slider.spacing = 1100;
//     slider.SetCallBack(Bind(&Owner::SetUI));  // (index, count) after each step
#pragma once

#include <vector>

#include "engine/ui/controls/control.h"
#include "toolkit/kit/kit.h"

namespace lanehop {

/// Its node is the carousel's window; `content` is a child of it, whose children are the banners. Drags that run
/// mostly up or down are left to a scroll view around it.
class SliderExtension : public ui::Widget<SliderExtension, ui::Control> {
public:
    /// Sent on the messenger, with nothing in it, after banners were hidden: every enabled carousel reads its banners
    /// again and centres the current one.
    struct RefreshSlider {};

    explicit SliderExtension(ui::Node& content) : content(&content) {}

    /// From one banner's centre to the next, in the content's units.
    float spacing = 200;
    ui::Node* content;
    /// Of the easing toward the current banner, per second.
    float snapSpeed = 10;
    kit::PushButton *leftArrow = nullptr, *rightArrow = nullptr;
    /// How far a sideways drag must go to count as a step, in canvas units.
    float dragThreshold = 50;
    /// Where the content stands up and down.
    float contentPositionY = 120;

    /// RefreshPacks, ArrangePacks and SnapToCurrentPack without a sound.
    void ResetSlider();
    /// Reads the active banners again and keeps the index within them: -1 when there is none.
    void RefreshPacks();
    /// Banner i at spacing x i.
    void ArrangePacks();
    void SnapToCurrentPack(bool playSound);
    /// One step, with its sound and the callback; nothing at either end: neither wraps around.
    void PreviousPack();
    void NextPack();

    /// Round arrows on either side, `apart` from each other, that step back and on. They hide where there is
    /// nowhere to go.
    kit::PushButton& AddArrows(Node& parent, float apart);

    /// Called with the index from 0 and the count after every step, and once the carousel has settled.
    void SetCallBack(Callback<void(int, int)> callBack) { callBack_ = std::move(callBack); }
    /// Stops paging by drag and arrows, as for a single banner.
    void BlockSlider(bool isBlock);
    void SetContentPositionY(float newY) { contentPositionY = newY; }

    int CurrentIndex() const { return currentIndex_; }
    int Count() const { return static_cast<int>(packs_.size()); }
    bool IsBlocked() const { return isBlockSlider_; }
    bool IsTappable() const override { return false; }

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnStarted() override;
    void OnUpdate() override;

    void CallBackRefresh();
    Routine Settle();
    void Step(float fraction);
    void ShowArrows();

    bool WantsDrag(Vec2 travel) const override;
    void HandleDragBegin(const ui::Pointer& pointer) override;
    void HandleDrag(const ui::Pointer& pointer) override;
    void HandleDragEnd(const ui::Pointer& pointer) override;

    std::vector<Handle<ui::Node>> packs_;
    int currentIndex_ = 0;
    float targetX_ = 0;
    std::optional<Vec2> initialDragPosition_;
    Callback<void(int, int)> callBack_;
    bool isBlockSlider_ = false;
    bool isDrag_ = false;
    RoutineHandle settle_;
};

}  // namespace lanehop
