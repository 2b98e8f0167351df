#include "player/rewards/reward_extensions.h"

#include "toolkit/context/context_extension.h"
#include "toolkit/context/enum_extension.h"
#include "toolkit/context/messenger.h"
#include "toolkit/kit/icons.h"

namespace lanehop::RewardExtensions {
namespace {

constexpr int kHour = 3600;
constexpr int kMinute = 60;

constexpr std::pair<RewardEnum, Icon> kIcons[] = {
    {RewardEnum::Gold, Icon::Gold},
    {RewardEnum::Shuffle, Icon::Shuffle},
    {RewardEnum::Vip, Icon::Vip},
    {RewardEnum::Merge, Icon::Merge},
    {RewardEnum::Sort, Icon::Sort},
    {RewardEnum::Slot, Icon::Slot},
    {RewardEnum::Double, Icon::Double},
    {RewardEnum::Live, Icon::Life},
    {RewardEnum::UnlimitedLive, Icon::LifeUnlimited},
    {RewardEnum::SlotBooster, Icon::Slot},
};

RewardEnum KindOf(std::string_view name) { return EnumExtension::Parse(name, RewardEnum::None); }

template <class T>
bool Is(const IReward& reward) {
    return dynamic_cast<const T*>(&reward) != nullptr;
}

}  // namespace

std::shared_ptr<IReward> CastToReward(const RewardInfo& row) {
    using Booster = BoosterReward::Enum;
    const auto booster = [&](Booster kind) { return std::make_shared<BoosterReward>(row.amount, kind); };
    switch (KindOf(row.name)) {
        case RewardEnum::Gold: return std::make_shared<GoldReward>(row.amount);
        case RewardEnum::Shuffle: return booster(Booster::ShuffleBooster);
        case RewardEnum::Vip: return booster(Booster::VIPBooster);
        case RewardEnum::Merge: return booster(Booster::MergeBooster);
        case RewardEnum::Sort: return booster(Booster::SortBooster);
        case RewardEnum::SlotBooster: return booster(Booster::SlotBooster);
        case RewardEnum::Slot: return std::make_shared<SlotReward>(row.amount);
        case RewardEnum::Double: return std::make_shared<DoubleReward>(row.amount);
        case RewardEnum::Live: return std::make_shared<LiveReward>(row.amount);
        case RewardEnum::UnlimitedLive: return std::make_shared<UnlimitedLiveReward>(row.amount);
        default: return nullptr;
    }
}

RewardList CastToRewards(const std::vector<std::string>& names, const std::vector<int>& amounts) {
    RewardList rewards;
    for (std::size_t i = 0; i < names.size(); ++i)
        if (auto reward = CastToReward({names[i], amounts.at(i)})) rewards.push_back(std::move(reward));
    return rewards;
}

void ApplyBenefit(IReward& reward) {
    if (auto* timed = dynamic_cast<IRewardTime*>(&reward)) timed->OnAnimComplete();
    if (Is<GoldReward>(reward)) Messenger::Send<GoldReward>();
}

Sprite SpriteCommon(std::string_view name) {
    const auto icon = std::ranges::find(kIcons, KindOf(name), [](const auto& row) { return row.first; });
    return icon == std::end(kIcons) ? Sprite() : icon->second;
}

Sprite SpriteCommon(std::string_view name, int size) {
    // Only gold comes in heaps.
    return KindOf(name) == RewardEnum::Gold && size > 1 ? Icon::GoldPile : SpriteCommon(name);
}

Sprite SpriteBox(std::string_view box) { return Sprite(fmt::format("icons/{}", box)); }

std::string ToRewardTime(int seconds) {
    std::string text;
    if (seconds >= kHour) text += fmt::format("{}h", seconds / kHour);
    if (seconds % kHour >= kMinute) text += fmt::format("{}m", seconds % kHour / kMinute);
    return text;
}

std::string BannerText(const IReward& reward) {
    if (Is<IRewardTime>(reward)) return ToRewardTime(reward.Amount());
    if (Is<GoldReward>(reward)) return ContextExtension::FormatNumber(reward.Amount());
    return fmt::format("{}{}", Is<LiveReward>(reward) ? "" : "x", reward.Amount());
}

std::string AmountText(const IReward& reward) {
    const bool withSign = Is<IRewardTime>(reward) && !Is<UnlimitedLiveReward>(reward);
    return std::string(withSign ? StringInfinite : "") + BannerText(reward);
}

std::string MultipliedText(const IReward& reward, float multiplier) {
    const float amount = reward.Amount() * multiplier;
    if (Is<IRewardTime>(reward)) return std::string(StringInfinite) + ToRewardTime(static_cast<int>(amount));
    return fmt::format("x{}", amount);
}

std::vector<Vec2> GroupPosition(int number) {
    switch (number) {
        case 1: return {{0, 520}};
        case 2: return {{-250, 520}, {250, 520}};
        case 3: return {{-300, 520}, {0, 650}, {300, 520}};
        // Two over two, three over two and three over three: icons shown half as large again clear their neighbours.
        case 4: return {{-180, 700}, {180, 700}, {-180, 380}, {180, 380}};
        case 5: return {{-300, 700}, {0, 700}, {300, 700}, {-150, 380}, {150, 380}};
        case 6: return {{-300, 700}, {0, 700}, {300, 700}, {-300, 380}, {0, 380}, {300, 380}};
        default: return {};
    }
}

}  // namespace lanehop::RewardExtensions
