// How a booster looks: its button with the lock and the badges, and the dark mask under which the player picks.
#pragma once

#include <string>

#include "toolkit/collect/ui_resource.h"
#include "toolkit/kit/kit.h"

namespace lanehop {

class BoosterButton : public ui::Widget<BoosterButton> {
public:
    BoosterButton(Sprite icon, Action onClick) : sprite_(icon), onClick_(std::move(onClick)) {}

    void Lock(std::string caption);
    void Unlock();
    /// The badge says "Free", else the count, else a plus.
    void ShowStock(bool free, int count);
    /// A wiggle that asks to be tapped.
    void Nudge();
    /// Above the mask, so that it can be tapped again.
    void SetRaised(bool raised);

    ui::Image& IconImage() const { return *icon_; }
    UIResource& Counter() const { return *counter_; }

private:
    void OnCreated() override;

    Sprite sprite_;
    Action onClick_;
    kit::PushButton* button_ = nullptr;
    ui::Image *icon_ = nullptr, *lock_ = nullptr;
    ui::Node *badges_ = nullptr, *freeBadge_ = nullptr, *countBadge_ = nullptr, *plusBadge_ = nullptr;
    UIResource* counter_ = nullptr;
};

class BoosterMask : public ui::Widget<BoosterMask> {
public:
    /// Hidden, over the HUD and under the popups.
    static BoosterMask& AddToScene(std::string boosterName, Sprite icon, Action onTap);

    void FadeIn(float seconds);
    void FadeOut(float seconds);
    /// An empty prompt hides the banner.
    void Prompt(std::string text);

private:
    ui::Group* group_ = nullptr;
    ui::Image* banner_ = nullptr;
    ui::Text* prompt_ = nullptr;
};

}  // namespace lanehop
