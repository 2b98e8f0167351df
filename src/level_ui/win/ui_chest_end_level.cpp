/*
 * Shows the chest's progress after a win and, when the last point comes in, opens the chest inside
 * the reward frame. SetBeginChest decides from the state before the win whether it will open, and
 * UpdateChest fills the bar and hands OpenReward and ClaimReward to the frame. Appear moves the
 * node into the frame, Drop deals out the rewards, Claim sends them to the counters, and
 * ReturnHome puts the node back under its own parent. isOpeningChest_ and isInRewardFrame_ tell
 * the win popup how far this has come.
 */
#include "level_ui/win/ui_chest_end_level.h"

#include "common_ui/button_log.h"
#include "engine/input/input_lock.h"
#include "engine/tween/tween.h"
#include "level_ui/hud/in_game_ui.h"
#include "toolkit/kit/sparks.h"
#include "toolkit/sound/sound_manager.h"

namespace lanehop {
namespace {

constexpr float kRestY = 40, kOpenY = -300;
constexpr Vec3 kRewardStart{0, -200, 0};
constexpr float kRewardScale = 1.4f;

const WrapperLevel::ChestStep& Step() { return GameContext::WrapperLevel().LastChestStep(); }

std::string Fraction(int progress, int target) { return fmt::format("{}/{}", progress, target); }

}  // namespace

void UIChestEndLevel::OnCreated() {
    Element::OnCreated();
    cacheParent_ = GetNode().Parent();
    fxGlow_ = &kit::Halo(GetNode(), 1500).At(0, 260).Shown(false);
    chest_ = &ChestView::AddTo(GetNode(), 420).At(0, kRestY);
    fillBarChest_ = &kit::ProgressBar(GetNode()).Size(520, 76).At(0, -190);
    fxOpen_ = &ui::AddParticles(GetNode(), kit::StarBurst(40, 520)).At(0, kOpenY + 60);
    fxCheckPoint_ = &ui::AddParticles(*fillBarChest_, kit::StarBurst(14, 200));
}

void UIChestEndLevel::ShowProgress(ChestProgress progress) {
    fillBarChest_->SetText(Fraction(progress.progress, progress.target));
    // A target of 0 is treated as 1, which keeps the division valid.
    fillBarChest_->SetValue(static_cast<float>(progress.progress) / std::max(1, progress.target));
}

void UIChestEndLevel::SetBeginChest() {
    // A win adds one point: 4 of 5 before it means that the chest opens now, 3 of 5 that the bar
    // moves to 4.
    isOpeningChest_ = Step().before.progress + 1 >= Step().before.target;
    ShowProgress(Step().before);
}

Routine UIChestEndLevel::UpdateChest() {
    // The lock lives as long as this routine, through its waits, and is released once the reward
    // frame has been opened.
    std::optional<InputLock> inputOff;
    if (isOpeningChest_) inputOff.emplace();
    const auto [progress, target] = Step().before;
    co_await WaitSeconds(0.3f);

    Tween::Value(this, fillBarChest_->Value(), (progress + 1.f) / std::max(1, target), 0.3f, [this](float fill) {
        fillBarChest_->SetValue(fill);
    }).Ease(Ease::Linear);
    fillBarChest_->SetText(isOpeningChest_ ? "Completed" : Fraction(progress + 1, target));
    co_await WaitSeconds(isOpeningChest_ ? 0.7f : 0.3f);

    if (isOpeningChest_) {
        // Set before the routine ends, because the win popup reads it right after UpdateChest
        // returns.
        isInRewardFrame_ = true;
        PopupReward::Open(Bind(&UIChestEndLevel::OpenReward), Bind(&UIChestEndLevel::ClaimReward));
    } else {
        fxCheckPoint_->Play();
    }
}

Routine UIChestEndLevel::Appear() {
    co_await WaitSeconds(0.2f);
    GetNode().SetParent(PopupReward::Get().GetNode());
    fillBarChest_->Shown(false);
    Tween::Scale(chest_->GetNode(), 1.f, 0.3f).From(0.f).Ease(Ease::OutBack);
    co_await WaitSeconds(0.4f);
    chest_->Clips().Play("idle2").OnEvent("begin", Bind([this] { StartRoutine(Drop()); }));
}

Routine UIChestEndLevel::Drop() {
    RewardList rewards = Step().rewards;
    // A step without rewards deals out 50 gold and one shuffle booster.
    if (rewards.empty()) {
        rewards = {std::make_shared<GoldReward>(50),
                   std::make_shared<BoosterReward>(1, BoosterReward::Enum::ShuffleBooster)};
    }
    items_.clear();
    for (const auto& reward : rewards) {
        auto& item = Pool::Named(Pool::kGeneral).Spawn<UIReward>(UIReward::Template(), GetNode()).Set(reward);
        item.TextAmount->SetText(fmt::format("+{}", reward->Amount()));
        items_.push_back(item.At(kRewardStart).Scaled(0));
    }
    Tween::LocalMoveY(chest_->GetNode(), kOpenY, 0.1f);
    co_await WaitSeconds(1);

    chest_->Clips().Play("open");
    Tween::KillAll(this);
    SoundManager::Play(SoundKey::OpenChest);
    co_await WaitSeconds(0.6f);

    fxOpen_->Play();
    fxGlow_->SetActive(true);
    const std::vector<Vec2> places = RewardExtensions::GroupPosition(static_cast<int>(items_.size()));
    for (std::size_t i = 0; i < items_.size(); ++i) {
        ui::Node& item = items_[i]->GetNode();
        // Takes out the node's own offset and goes 150 lower: at a node y of 100, the place (0, 0)
        // becomes (0, -250).
        const Vec2 place = places.at(i) - Vec2(0, GetNode().Position().y + 150);
        Tween::AnchorMove(item, place, 0.4f).Ease(Ease::OutBack).OnComplete(Bind([this, place] {
            ui::AddParticles(GetNode(), kit::StarBurst(8, 170)).At(place).Play();
        }));
        Tween::Scale(item, kRewardScale, 0.2f);
        co_await WaitSeconds(0.1f);
    }
    co_await WaitSeconds(0.5f);
    // The button appears only now, so items_ is full and the rewards stand in place before a claim
    // can send them off.
    PopupReward::Get().Button->Shown(true);
}

void UIChestEndLevel::ClaimReward() {
    LogLumetrix::LogEvent("Click_Button", {{"Chest end level", nullptr}}, GameContext::LevelCurrent());
    // Runs on the global host and not on this node, yet uses the chest's members to the end, so
    // the chest must outlive the routine.
    GlobalHost().StartRoutine(Claim());
}

// Returns true for gold, which gets the longer wait in Claim. A gold item goes back to the pool at
// once, since the counter's animation was given its position; a booster's node stays until the
// callback of its flight.
bool UIChestEndLevel::SendToCounter(UIReward& item) {
    InGameUI& hud = InGameUI::Instance();
    const IReward& reward = *item.RewardData;
    const Handle<Node> node = item.GetNode();
    if (dynamic_cast<const GoldReward*>(&reward)) {
        hud.ShowBarTop(1, 0);
        hud.GoldOutGame->MoreValue(reward.Amount()).DoCollectAnim(node->Position(), 1, hud.Bind([&hud] {
            hud.ShowBarTop(0, 0.5f);
        }));
        Pool::Despawn(node);
        return true;
    }
    if (const auto* booster = dynamic_cast<const BoosterReward*>(&reward)) {
        hud.CollectBooster(booster->Booster(), *node, Bind([node] {
                               SoundManager::Play(SoundKey::Tap);
                               Pool::Despawn(node);
                           }));
    }
    return false;
}

Routine UIChestEndLevel::Claim() {
    bool anyGold = false;
    // The |= does not short-circuit, so the items after the first gold are sent too.
    for (const auto& item : items_) anyGold |= SendToCounter(*item);
    co_await WaitSeconds(anyGold ? 2.5f : 0.7f);

    fxGlow_->SetActive(false);
    chest_->Clips().Play("close");
    co_await WaitSeconds(0.7f);

    chest_->Clips()
        .Play("back")
        .OnEvent("begin", Bind([this] { Tween::LocalMoveY(chest_->GetNode(), kRestY + 30, 0.2f); }))
        .OnEvent("begin2", Bind(&UIChestEndLevel::ReturnHome));
    isOpeningChest_ = false;
    // The bar has been hidden since Appear, so it jumps to the current progress unseen, and
    // ReturnHome shows it again.
    ShowProgress(GameContext::WrapperLevel().ProgressChest());
}

void UIChestEndLevel::ReturnHome() {
    isInRewardFrame_ = false;
    PopupReward::Get().OnClickBack();
    GetNode().SetParent(*cacheParent_);
    fillBarChest_->Shown(true);
    Tween::LocalMoveY(chest_->GetNode(), kRestY, 0.1f);
}

}  // namespace lanehop
