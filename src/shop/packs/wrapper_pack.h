// The base of every pack whose offer the server defines: its record, the rule by which the server's copy replaces
// the device's, the conditions that unlock it and the count of its purchases.
//
//     struct EconomyClassData : PData {};
//     struct CSEconomyClassUpdate : CSEvent<EconomyClassData> {};
//     class WrapperEconomyClass : public WrapperPack<WrapperEconomyClass, EconomyClassData, CSEconomyClassUpdate> {};
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "player/config/game_context.h"
#include "player/records/wrapper_event.h"
#include "player/rewards/reward_extensions.h"

namespace lanehop {

/// What a pack sells, as the server defines it.
struct PrimaryPackData {
    std::string productId;
    std::vector<RewardInfo> rewards;  // in the server's order
    int limitedBuy = 0;               // purchases after which a limited pack is withdrawn
    int levelUnlock = 0;              // the lowest current level at which it is on sale
    int levelPass = 0;                // kept and sent; no rule reads it
};
BOOST_DESCRIBE_STRUCT(PrimaryPackData, (), (productId, rewards, limitedBuy, levelUnlock, levelPass))

struct PData : EData {
    int packVersion = 0;  // of the server's definition; -1 in a record made on the device
    int buy = 0;          // completed purchases
    PrimaryPackData primaryPackData;
};
BOOST_DESCRIBE_STRUCT(PData, (EData), (packVersion, buy, primaryPackData))

/// What every pack offers: its product and rewards, whether it is on sale, and the count of its purchases.
class IPack {
public:
    virtual ~IPack() = default;
    virtual bool Unlock() const = 0;
    virtual void InitCondition() = 0;
    virtual std::pair<std::string, RewardList> GetPack() const = 0;
    virtual void ModifyBuyPack() = 0;
    /// The record as it stands, for those who only look: null before there is one.
    virtual const PData* PackRecord() const = 0;
};

/// A pack with banners: where they may be listed.
class IPackBanner : public virtual IPack {
public:
    virtual bool ShowInGame() const = 0;
    virtual bool ShowOutGame() const = 0;
};

template <class Wrapper, std::derived_from<PData> PackData, std::derived_from<CSEvent<PackData>> CS>
class WrapperPack : public WrapperEvent<Wrapper, PackData, CS>, public virtual IPack {
    using Base = WrapperEvent<Wrapper, PackData, CS>;

public:
    /// A newer definition, or a record at least as new, wins whole: `buy` and `endTime` with it.
    static bool ServerWins(const std::optional<PackData>& local, const PackData& server) {
        return !local || server.packVersion > local->packVersion || server.sequence >= local->sequence;
    }
    /// The same definition in an older record is taken too, but for the count of purchases: the server has not yet
    /// heard of the device's last ones, and a count brought down would sell a limited pack once more.
    static bool ServerKeepsTheCount(const std::optional<PackData>& local, const PackData& server) {
        return !ServerWins(local, server) && server.packVersion == local->packVersion;
    }

    /// Made only by its server message: without one in this run the pack does not exist. A count that the server has
    /// not heard of is sent to it.
    void SyncFromServer(const PackData& server) override {
        auto& local = this->data;
        bool unheard = false;
        if (ServerKeepsTheCount(local, server)) {
            const auto [buy, sequence] = std::pair(local->buy, local->sequence);
            unheard = buy != server.buy;
            local = server;
            local->buy = buy;
            local->sequence = sequence;
        } else if (ServerWins(local, server)) {
            local = server;
        }
        OnSyncFromServerComplete();
        if (this->HaveBubble()) Messenger::Send(typeid(IBubble), static_cast<Object*>(this));
        unheard ? this->SaveAndSend() : this->SaveOnClient();
    }

    /// False before the first server copy; then whether every condition holds.
    bool Unlock() const override {
        if (activeConditionsUnlock_.empty()) return false;
        return std::ranges::all_of(activeConditionsUnlock_, [](const auto& condition) { return condition(); });
    }

    void InitCondition() override {
        activeConditionsUnlock_.push_back(
            [this] { return this->data && GameContext::LevelCurrent() >= this->data->primaryPackData.levelUnlock; });
    }

    /// The product and the rewards, in the server's order; a row of no known kind is an empty entry.
    std::pair<std::string, RewardList> GetPack() const final {
        if (!this->data) return {};
        RewardList rewards;
        for (const RewardInfo& row : this->data->primaryPackData.rewards)
            rewards.push_back(RewardExtensions::CastToReward(row));
        return {this->data->primaryPackData.productId, std::move(rewards)};
    }

    /// The product and the first reward alone, if there is one.
    std::pair<std::string, std::shared_ptr<IReward>> GetPackOneReward() const {
        auto [product, rewards] = GetPack();
        return {std::move(product), rewards.empty() ? nullptr : rewards.front()};
    }

    const PData* PackRecord() const final { return this->data ? &*this->data : nullptr; }

    /// One more completed purchase, saved and sent. The pack never refuses one: limits are its banners' concern.
    void ModifyBuyPack() final {
        if (!this->data) return;
        ++this->data->buy;
        this->SaveAndSend();
    }

protected:
    void OnSyncFromServerComplete() override { InitCondition(); }

    /// The device's own record never ends by time.
    std::optional<PackData> OnInitClient() override {
        constexpr std::int64_t kNeverEnds = 8'889'984'984;
        PackData record;
        record.day = WrapperTime::CurrentDay();
        record.endTime = WrapperTime::CurrentSecond() + kNeverEnds;
        record.packVersion = -1;
        return record;
    }

private:
    std::vector<std::function<bool()>> activeConditionsUnlock_;
};

}  // namespace lanehop
