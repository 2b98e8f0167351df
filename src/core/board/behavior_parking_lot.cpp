/*
 * Moves a lot between locked and open and handles taps on its offer. The stored action is itself
 * the lock: SetParkingAds sets it, and OnEnableParkingFromAds takes it out and runs it once. The
 * offer's box is enabled only by SetParkingAds and switched off again by SetId, so an open lot
 * takes no taps through it.
 */
#include "core/board/behavior_parking_lot.h"

#include "core/board/dimensions.h"
#include "core/feedback/manager_compliment.h"
#include "core/feedback/manager_effect.h"
#include "core/game/game_manager.h"
#include "core/vehicle/manager_bus_move.h"
#include "engine/tween/tween.h"

namespace lanehop {
namespace {

/// A plate that floats over the bay, clear of the camera fit's probes.
constexpr Vec3 kOfferBoxSize{Board::kLotPitch, 1.2f, 0.02f};
// Up is -z on the board, so the plate spans 0.14 to 0.16 above the ground.
constexpr Vec3 kOfferBoxCenter{0, 0, -0.15f};

constexpr float kOfferShrinkSeconds = 0.4f;
constexpr float kBlinkSeconds = 0.3f;
// An even count brings a yoyo back to where it began: 8 loops of 0.3 s are four blinks in 2.4 s.
constexpr int kBlinkLoops = 8;

}  // namespace

void Behavior_ParkingLot::OnCreated() {
    model_ = BuildLotModel(GetNode(), kind_);
    offerBox_ = &GetNode().Add<BoxCollider>(kOfferBoxSize, kOfferBoxCenter);
    offerBox_->SetEnabled(false);
}

void Behavior_ParkingLot::SetParkingAds(Action action) {
    model_.number->SetActive(false);
    model_.ads->SetActive(true);
    offerBox_->SetEnabled(true);
    actionAds_ = std::move(action);
}

void Behavior_ParkingLot::SetId(bool immediately) {
    model_.numberText->SetText(std::to_string(localId));
    offerBox_->SetEnabled(false);
    const Action showNumber = Bind([this] {
        model_.ads->SetActive(false);
        model_.number->SetActive(true);
    });
    if (immediately) return showNumber();
    // The number waits for the shrink to end, so the two signs never show together.
    Tween::Scale(model_.ads, 0.f, kOfferShrinkSeconds).Ease(Ease::InBack).OnComplete(showNumber);
}

void Behavior_ParkingLot::SetVip() {
    model_.ads->SetActive(false);
    model_.number->SetActive(false);
}

void Behavior_ParkingLot::OnPress() {
    if (!GameManager::IsPlaying() || !Manager_BusMove::IsNotBlockByUI()) return;
    // A popup opened now would get this same press, on whichever of its buttons lies over the lot.
    After(NextFrame(), [this] { OnClickBuy(); });
}

void Behavior_ParkingLot::OnClickBuy() {
    LevelPresenter& presenter = GameManager::Presenter();
    if (presenter.IsDoingSlot()) return;
    if (presenter.HasSlotBooster()) {
        presenter.ShowSlotBoosterPopup();
    } else {
        presenter.ShowAddSlotPopup();
    }
}

void Behavior_ParkingLot::BuyFromGold() { StartRoutine(GameManager::Presenter().DoBonusSlot(*this)); }

void Behavior_ParkingLot::BuyFromAds() {
    BuyFromGold();
    GameManager::Get<Manager_Compliment>()->RevokeCompliment();
}

void Behavior_ParkingLot::OnEnableParkingFromAds() {
    if (!IsLocked()) return;
    SetId(false);
    // The action is emptied before it runs, so IsLocked() is already false inside it, and a second
    // call to this method stops at the check above.
    std::exchange(actionAds_, nullptr)();
    GameManager::Get<Manager_Effect>()->GetEffectAndPlay(EffectType::SlotOpen, nullptr, GetNode().Position());
}

void Behavior_ParkingLot::NotifyOneSpaceLeft() {
    // Finishes a blink still under way, so the new one starts from the resting alpha and not from
    // a half-faded one.
    Tween::CompleteAll(this);
    Tween::Property(
        this, [this] { return model_.warning->color.a; }, [this](float alpha) { model_.warning->color.a = alpha; }, 1.f,
        kBlinkSeconds)
        .Loops(kBlinkLoops, Loop::Yoyo);
}

}  // namespace lanehop
