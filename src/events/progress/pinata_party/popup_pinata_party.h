// What the player sees of the pinata party: the bubble in the home screen's left column with its countdown, gauge and
// red dot; the popup with the pinata, its candy bar, the row of five chests on the overall bar, and the claim and play
// buttons; and the chests that open when claimed, small ones for the first three and big ones that the player breaks.
// The bubble and the popup remember what they showed last and animate from there to the record.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "common_ui/rewards/chest_view.h"
#include "common_ui/rewards/ui_chest_open.h"
#include "common_ui/widgets/countdown.h"
#include "engine/anim/animator.h"
#include "engine/scene/pool.h"
#include "events/progress/pinata_party/wrapper_pinata_party.h"
#include "toolkit/kit/kit.h"
#include "toolkit/popup/base_popup.h"

namespace lanehop {

class EBubbleAnimCollect;

/// What the bubble showed last: the wrapper writes these at a level's start and at every server's copy.
struct EBubblePinataPartyShown {
    static inline int PreviousPoint = 0, PreviousLevel = 0;
    /// Candies of the last win before doubling; 0 when there is nothing to show.
    static inline int CacheBonus = 0;
};

class EBubblePinataParty : public ui::Widget<EBubblePinataParty>, public EBubblePinataPartyShown {
public:
    /// The bubble, for HomeBubbleScriptable.
    static Prefab Template();
    /// 0.18 for an empty pinata, 0.82 for a full one.
    static float Gauge(float ratio) { return 0.18f + 0.64f * ratio; }

    void OnClick();

private:
    void OnCreated() override;
    void OnStarted() override;
    void OnEnabled() override;
    void OnDisabled() override;

    void DoCountTimer(std::int64_t seconds);
    void SetSkin(int shownLevel);
    Routine CoCollect();

    ui::Node *goLock = nullptr, *goCar = nullptr;
    ui::Image* pinata_ = nullptr;
    kit::ProgressView* imageFill = nullptr;
    ui::Text* textTitle = nullptr;
    EBubbleAnimCollect* _animCollect = nullptr;
    CountdownFollow follow_;
};

/// The first three chests: one jumps into the frame and pops open.
class UIChestPinataSmallOpen : public UIChestOpen {
protected:
    void OnCreated() override;
    void OnDisabled() override;
    Routine CoAnimAppear() override;
    Routine CoAnimOpen() override;

private:
    /// The chest's hop: a crouch and a stretch, for the take-off and again for the landing.
    static constexpr const char* kJump = "back";
    static constexpr float kJumpSeconds = 0.6f;
    float powerJump = 220;
    ui::Node* fxGlow = nullptr;
};

/// The last two: a big chest that waits for the player's break.
class UIChestPinataBigOpen : public UIChestOpen {
public:
    void ClickBreak();
    int indexFx = 0;

protected:
    void OnCreated() override;
    std::vector<Vec2> GroupPosition(int numReward) const override;
    float IconScale(int numReward) const override;
    Routine CoAppearAndOpenReward() override;
    Routine CoAnimAppear() override;
    Routine CoOpenAfterBreak();

private:
    kit::PushButton* bBreak = nullptr;
};

class PopupPinataParty : public BasePopup<PopupPinataParty> {
public:
    static constexpr std::size_t kMostPinatas = 5;
    /// The overall bar when 0 to 5 pinatas are broken, and its range while each one fills.
    static constexpr std::array<float, 6> mileStoneChestFillAmount = {0, 0.12f, 0.3f, 0.48f, 0.68f, 1};
    static constexpr std::array<std::pair<float, float>, 5> startEndChestFill = {
        {{0, 0.07f}, {0.17f, 0.25f}, {0.34f, 0.42f}, {0.52f, 0.6f}, {0.75f, 0.84f}}};
    /// The chest's look, by pinata.
    static constexpr std::array<const char*, 5> skinChest = {"blue", "pink", "green", "orange", "purple"};

    /// What the popup showed last.
    static inline int PreviousPoint = 0, PreviousLevel = 0;

    void OnButtonClaim();
    void OnButtonPlay();
    void OnClickChestInfo(int index);

protected:
    void Build(ui::Node& root) override;
    Routine OnShowPopup() override;
    void OnHidePopup() override;

private:
    void SetUpImmediately();
    void UpdateUIListChest();
    void SetSkinCar(int shownLevel);
    void DoCountTimer(std::int64_t seconds);
    Routine CoAnimationUp(int targetLevel, int targetPoint, float durationEachOne);
    Routine CoAnimChangeChest(int indexChest);
    void ShowCount(int shown, int of);

    CountdownView* countdown_ = nullptr;
    ui::Text* textDes = nullptr;
    kit::ProgressView *fillProgressSmall = nullptr, *fillProgressAll = nullptr;
    ChestView* imageNextChest = nullptr;
    ui::Image* pinata_ = nullptr;
    ui::Node *goProgressSmall = nullptr, *goButtonClaim = nullptr, *goButtonPlay = nullptr;
    ui::Node* goButtonOk = nullptr;  // closes a party that has nothing left to give
    std::vector<ChestView*> imageChests;
    std::vector<ui::Node*> goTicks, goActives;
    UIChestPinataSmallOpen* chestSmall = nullptr;
    UIChestPinataBigOpen* chestBig = nullptr;
    CountdownFollow follow_;
};

}  // namespace lanehop
