/*
 * Pages a row of banners by moving the node that contains them. RefreshPacks reads the active
 * children and fixes the index, SnapToCurrentPack turns the index into a target, and OnUpdate
 * eases the content there while no drag is on. Arrows and finished drags share PreviousPack and
 * NextPack, so both give the same sound, arrow state and callback. Banners must be read again
 * before a snap, since the snap trusts packs_ and the index to match.
 */
#include "shop/banners/slider_extension.h"

#include "engine/base/time.h"
#include "player/config/game_context.h"
#include "toolkit/context/messenger.h"
#include "toolkit/sound/sound_manager.h"

namespace lanehop {

void SliderExtension::OnCreated() {
    Element::OnCreated();
    if (content->Parent() != &GetNode())
        Log::Error("[SliderExtension] The content of {} is not its child", GetNode().Name());
}

void SliderExtension::OnEnabled() {
    Messenger::Subscribe<RefreshSlider>(Bind(&SliderExtension::CallBackRefresh));
    ResetSlider();
    settle_.Stop();
    settle_ = StartRoutine(Settle());
}

void SliderExtension::OnDisabled() { Messenger::UnSubscribe<RefreshSlider>(Bind(&SliderExtension::CallBackRefresh)); }

void SliderExtension::OnStarted() {
    // Where it was made, it stands at once.
    Step(1);
}

kit::PushButton& SliderExtension::AddArrows(Node& parent, float apart) {
    const auto arrow = [&](const char* name, Action step, float x, float turn) -> kit::PushButton& {
        auto& button = kit::RoundButton(parent, name, Icon::Arrow, kit::Blue, std::move(step)).At(x, 0);
        if (ui::Image* icon = button.IconImage()) icon->Turned(turn);
        return button;
    };
    leftArrow = &arrow("PreviousPack", Bind(&SliderExtension::PreviousPack), -apart / 2, 180);
    rightArrow = &arrow("NextPack", Bind(&SliderExtension::NextPack), apart / 2, 0);
    ShowArrows();
    return *rightArrow;
}

void SliderExtension::ResetSlider() {
    RefreshPacks();
    ArrangePacks();
    SnapToCurrentPack(false);
}

void SliderExtension::RefreshPacks() {
    packs_.clear();
    for (lanehop::Node* child : content->Children())
        if (auto* banner = dynamic_cast<ui::Node*>(child); banner && banner->IsActive()) packs_.emplace_back(banner);
    // With three banners and index 2, hiding one clamps the index to 1. The empty case needs its
    // own branch, as std::clamp must not get an upper bound of -1 below its lower bound of 0. A
    // later refresh that finds banners turns -1 into 0.
    currentIndex_ = packs_.empty() ? -1 : std::clamp(currentIndex_, 0, Count() - 1);
    ShowArrows();
}

void SliderExtension::ArrangePacks() {
    for (int i = 0; i < Count(); ++i) packs_[i]->At(spacing * i, 0);
}

void SliderExtension::SnapToCurrentPack(bool playSound) {
    if (currentIndex_ < 0 || currentIndex_ >= Count() || !packs_[currentIndex_]) return;
    ui::Node& banner = *packs_[currentIndex_];
    // Taken from the banner's real place, not from index x spacing, because CallBackRefresh does
    // not lay the row out again. If the first banner at spacing 1100 is hidden, the new index 0
    // stands at 1100 and the target is -1100.
    targetX_ = -banner.LocalPosition().x;
    if (GameContext::GameProcess() == GameProcess::OutGame) banner.SetLocalScale(1);
    if (playSound) SoundManager::Play(SoundKey::Pack_Scroll);
    ShowArrows();
}

void SliderExtension::PreviousPack() {
    if (Count() == 0 || currentIndex_ <= 0) return;
    --currentIndex_;
    SnapToCurrentPack(true);
    if (callBack_) callBack_(currentIndex_, Count());
}

void SliderExtension::NextPack() {
    if (Count() == 0 || currentIndex_ >= Count() - 1) return;
    ++currentIndex_;
    SnapToCurrentPack(true);
    if (callBack_) callBack_(currentIndex_, Count());
}

void SliderExtension::BlockSlider(bool isBlock) {
    isBlockSlider_ = isBlock;
    ShowArrows();
}

void SliderExtension::CallBackRefresh() {
    RefreshPacks();
    // Drops a settling still under way, so that several refreshes within a frame end in one
    // callback.
    settle_.Stop();
    settle_ = StartRoutine(Settle());
}

Routine SliderExtension::Settle() {
    // With no banner left the whole carousel hides, and the callback is not called.
    if (packs_.empty()) {
        GetNode().SetActive(false);
        co_return;
    }
    co_await NextFrame();
    SnapToCurrentPack(false);
    if (callBack_) callBack_(currentIndex_, Count());
}

void SliderExtension::OnUpdate() {
    // The clamp stops a slow frame from overshooting: at snapSpeed 10, a frame of 0.02 s covers
    // 0.2 of the way, and one of 0.1 s or longer lands on the target.
    if (!isDrag_) Step(std::clamp(Time::RealDelta() * snapSpeed, 0.f, 1.f));
}

void SliderExtension::Step(float fraction) {
    const Vec3 at = content->LocalPosition();
    content->SetLocalPosition({at.x + (targetX_ - at.x) * fraction, at.y + (contentPositionY - at.y) * fraction, 0});
}

void SliderExtension::ShowArrows() {
    const bool paging = !isBlockSlider_ && Count() > 1;
    if (leftArrow) leftArrow->GetNode().SetActive(paging && currentIndex_ > 0);
    if (rightArrow) rightArrow->GetNode().SetActive(paging && currentIndex_ < Count() - 1);
}

bool SliderExtension::WantsDrag(Vec2 travel) const {
    return !isBlockSlider_ && std::abs(travel.x) > std::abs(travel.y);
}

void SliderExtension::HandleDragBegin(const ui::Pointer& pointer) {
    isDrag_ = true;
    if (!initialDragPosition_) initialDragPosition_ = pointer.pressPosition;
}

void SliderExtension::HandleDrag(const ui::Pointer& pointer) {
    if (isBlockSlider_) return;
    // The pointer moves in canvas units; the content in those of this node.
    const float scale = GetNode().WorldScale().x;
    const Vec3 at = content->LocalPosition();
    // At a scale of 0.5 a pointer delta of 10 moves the content by 20. A scale of 0 or less counts
    // as 1, which avoids dividing by zero.
    content->SetLocalPosition({at.x + pointer.delta.x / (scale > 0 ? scale : 1), at.y, at.z});
}

void SliderExtension::HandleDragEnd(const ui::Pointer& pointer) {
    // Cleared before any return, so the easing resumes even when paging is blocked.
    isDrag_ = false;
    if (isBlockSlider_ || !initialDragPosition_) return;
    const float dx = pointer.position.x - initialDragPosition_->x;
    initialDragPosition_.reset();
    // Pulling the row to the right brings in the banner on the left. With a threshold of 50, a
    // drag of 60 steps back, -60 steps on, and exactly 50 does neither.
    if (dx > dragThreshold && currentIndex_ > 0) return PreviousPack();
    if (dx < -dragThreshold && currentIndex_ < Count() - 1) return NextPack();
    // Otherwise it eases back to the banner it was on.
}

}  // namespace lanehop
