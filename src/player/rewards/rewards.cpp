#include "player/rewards/rewards.h"

#include "player/config/game_context.h"
#include "player/lives/wrapper_live.h"
#include "player/player_hooks.h"
#include "toolkit/context/messenger.h"

namespace lanehop {
namespace {

/// In the order of BoosterReward::Enum.
constexpr RewardEnum kBoosterKinds[] = {RewardEnum::Sort, RewardEnum::Shuffle, RewardEnum::Vip, RewardEnum::Merge,
                                        RewardEnum::SlotBooster};

}  // namespace

void GoldReward::OnClaimed(const ResourceInfo& info) {
    GameContext::WrapperLevel().AddGold(Amount(), info.why, info.where);
}

BoosterReward::BoosterReward(int amount, Enum booster)
    : Reward(kBoosterKinds[static_cast<int>(booster)], amount), booster_(booster) {}

void BoosterReward::OnClaimed(const ResourceInfo& info) {
    GameContext::WrapperLevel().AddBooster(StockName(booster_), Amount(), info.why, info.where);
}

void LiveReward::OnClaimed(const ResourceInfo&) {
    if (auto* lives = GameDataCenter::Get<WrapperLive>()) lives->AddLive(Amount());
}

void SlotReward::OnClaimed(const ResourceInfo&) { GameContext::WrapperLevel().SetEndTimeBonusSlot(Amount()); }

void SlotReward::OnAnimComplete() { Messenger::Send<SlotReward>(); }

void DoubleReward::OnClaimed(const ResourceInfo&) { PlayerHooks::Instance().extendDoubleTime(Amount()); }

void DoubleReward::OnAnimComplete() { Messenger::Send<DoubleReward>(); }

void UnlimitedLiveReward::OnClaimed(const ResourceInfo&) {
    if (auto* lives = GameDataCenter::Get<WrapperLive>()) lives->AddUnlimitedLive(Amount());
}

void UnlimitedLiveReward::OnAnimComplete() { Messenger::Send<WrapperLive>(); }

}  // namespace lanehop
