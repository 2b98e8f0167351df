// What every reward can do, and the one way to grant a list of them.
#pragma once

#include <ranges>
#include <string>

namespace lanehop::inline KivVesparToolkit {

/// Goes with every grant and spend, and ends in the resource analytics.
struct ResourceInfo {
    std::string why;
    std::string where;  // the screen or placement
};

class IReward {
public:
    virtual ~IReward() = default;

    virtual int Amount() const = 0;
    virtual void SetAmount(int amount) = 0;
    virtual std::string Name() const = 0;
    /// Grants the reward.
    virtual void OnClaimed(const ResourceInfo& info) = 0;
};

/// A reward with a second step, once its icon has landed.
class IRewardTime : public virtual IReward {
public:
    virtual void OnAnimComplete() = 0;
};

namespace BaseCollector {

inline void Claim(IReward& item, const ResourceInfo& info) { item.OnClaimed(info); }
inline void Claim(IReward&& item, const ResourceInfo& info) { item.OnClaimed(info); }

/// Grants, in order, each pointer's object that is a reward. The first grant that throws stops the rest.
template <std::ranges::range Pointers>
void Claim(const Pointers& items, const ResourceInfo& info) {
    for (const auto& item : items)
        if (auto* reward = dynamic_cast<IReward*>(std::to_address(item))) reward->OnClaimed(info);
}

}  // namespace BaseCollector

}  // namespace lanehop::inline KivVesparToolkit
