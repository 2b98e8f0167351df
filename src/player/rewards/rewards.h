// Everything a feature can grant. A reward is a small value, and claiming does not use it up:
//
//     BaseCollector::Claim(GoldReward(50), {why, where});
//
// GoldReward, SlotReward and DoubleReward are also the messenger channels on which their displays refresh.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <boost/describe.hpp>

#include "toolkit/reward/reward.h"

namespace lanehop {

BOOST_DEFINE_ENUM_CLASS(RewardEnum, None, Gold, Shuffle, Vip, Merge, Sort, Slot, Double, Live, UnlimitedLive,
                        SlotBooster)

/// A reward as the server and the sheets write it; RewardExtensions::CastToReward makes the object.
struct RewardInfo {
    std::string name;  // of a RewardEnum
    int amount = 0;    // a count, or seconds for the timed kinds
    std::string data;
};
BOOST_DESCRIBE_STRUCT(RewardInfo, (), (name, amount, data))

using RewardList = std::vector<std::shared_ptr<IReward>>;

class Reward : public virtual IReward {
public:
    RewardEnum Kind() const { return kind_; }
    std::string Name() const override { return boost::describe::enum_to_string(kind_, ""); }
    int Amount() const override { return amount_; }
    void SetAmount(int amount) override { amount_ = amount; }

protected:
    Reward(RewardEnum kind, int amount) : kind_(kind), amount_(amount) {}

private:
    RewardEnum kind_;
    int amount_;
};

class GoldReward : public Reward {
public:
    explicit GoldReward(int amount = 0) : Reward(RewardEnum::Gold, amount) {}
    void OnClaimed(const ResourceInfo& info) override;
};

class BoosterReward : public Reward {
public:
    enum class Enum { SortBooster, ShuffleBooster, VIPBooster, MergeBooster, SlotBooster };
    BOOST_DESCRIBE_NESTED_ENUM(Enum, SortBooster, ShuffleBooster, VIPBooster, MergeBooster, SlotBooster)

    /// The booster's key in the player's stock: "SortBooster".
    static std::string StockName(Enum booster) { return boost::describe::enum_to_string(booster, ""); }
    /// Every key the stock may hold: the five boosters, and the marks that their free first use was taken.
    static constexpr std::string_view kStockKeys[] = {
        "SortBooster",  "ShuffleBooster",  "VIPBooster",  "MergeBooster",  "SlotBooster",
        "UsedFreeSort", "UsedFreeShuffle", "UsedFreeVIP", "UsedFreeMerge", "UsedFreeSlotBooster",
    };

    BoosterReward(int amount, Enum booster);
    Enum Booster() const { return booster_; }
    void OnClaimed(const ResourceInfo& info) override;

private:
    Enum booster_;
};

class LiveReward : public Reward {
public:
    explicit LiveReward(int amount = 0) : Reward(RewardEnum::Live, amount) {}
    void OnClaimed(const ResourceInfo& info) override;
};

/// Time with the bonus parking lot.
class SlotReward : public Reward, public IRewardTime {
public:
    explicit SlotReward(int seconds = 0) : Reward(RewardEnum::Slot, seconds) {}
    void OnClaimed(const ResourceInfo& info) override;
    void OnAnimComplete() override;
};

/// Time in which event points count twice.
class DoubleReward : public Reward, public IRewardTime {
public:
    explicit DoubleReward(int seconds = 0) : Reward(RewardEnum::Double, seconds) {}
    void OnClaimed(const ResourceInfo& info) override;
    void OnAnimComplete() override;
};

class UnlimitedLiveReward : public Reward, public IRewardTime {
public:
    explicit UnlimitedLiveReward(int seconds = 0) : Reward(RewardEnum::UnlimitedLive, seconds) {}
    void OnClaimed(const ResourceInfo& info) override;
    void OnAnimComplete() override;
};

}  // namespace lanehop
