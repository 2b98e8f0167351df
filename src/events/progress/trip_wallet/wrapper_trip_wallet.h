// The trip wallet: a piggy bank of gold. Every won level drops gold into it (more on hard and super hard levels, twice
// as much in double time) up to 12000. From 4000 on it can be bought, and pays out what it holds; bought full it pays
// a bigger bundle. A full wallet stays full for 24 hours, then empties. The server starts it; it leaves the registry
// for players below level 20.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "common_ui/flow/flow_roles.h"
#include "events/event_status.h"
#include "events/progress/trip_wallet/trip_wallet_data.h"
#include "net/message.h"
#include "player/records/wrapper_event.h"
#include "player/rewards/rewards.h"

namespace lanehop {

struct PurchaseRequest;

class WrapperTripWallet : public WrapperEvent<WrapperTripWallet, TripWalletData, CSTripWalletUpdate>,
                          public IBubbleRight,
                          public IShowPopupLogin,
                          public IShowPopupBackHome,
                          public IEventStatus {
public:
    /// Published when a full wallet's window has run out and emptied it.
    struct TimeResetEnd {};

    static constexpr int LevelUnlock = 20;
    static constexpr int GoldPiggyBank = 300;
    static constexpr int MultiLevelEasy = 1, MultiLevelHard = 2, MultiLevelSuperHard = 5;
    static constexpr int MultiAdventure = 2;
    static constexpr int MaxScore = 12000;
    static constexpr int ScoreRequire = 4000;
    static constexpr std::int64_t kWindowSeconds = 86400;
    static constexpr char OriginalPrice[] = "inapp_4_usd", SalePrice[] = "inapp_2_usd";

    WrapperTripWallet();

    /// The countdown of a full wallet's window.
    static std::string ResetKey() { return Key() + "_Reset"; }

    // ---- Queries ----

    int Score() const { return data ? data->score : 0; }
    bool IsFull() const { return Score() >= MaxScore; }
    /// Whether a full wallet's window is running now.
    bool WindowRunning() const;
    /// What a purchase pays now: the bundle when full, else the gold held.
    RewardList GetRewardClaim() const { return RewardsFor(Score()); }
    /// What a purchase of a wallet that held `score` pays.
    RewardList RewardsFor(int score) const;
    const RewardList& RewardTarget3() const { return rewardTarget3_; }
    /// The product to buy: the cheaper one until the first purchase.
    std::string ProductId() const { return data && data->firstTime == 1 ? OriginalPrice : SalePrice; }
    /// Gold added by the last won level; the bubble takes it once.
    int CacheScoreAdd = 0;
    EventStatus Status() const override;

    /// Gold for a won level of that number: 1500 every tenth, 600 every fifth, else 300; twice in double time.
    static int GoldFor(int level, bool doubled);

    // ---- Rules ----

    /// The level just won, once double time is settled.
    void ModifyScoreWin(int level);
    void SetTimeResetPackWhenFull();
    /// Empties the wallet and stops its window, without its end.
    void ResetData();
    void UpdateFirstTime();
    /// The purchase's grant: the wallet as it was shown (`offer`: its score) is paid, marked bought and emptied, all
    /// saved in this frame.
    static void Grant(const PurchaseRequest& paid);
    /// What that purchase pays.
    static RewardList PaidFor(const PurchaseRequest& paid);

    bool ConditionLoginPopup() override;
    bool ConditionBackHomePopup() override;
    void ActionShowPopup() override;

protected:
    void OnSyncFromServerComplete() override;
    std::optional<TripWalletData> OnInitClient() override;

private:
    /// The window's countdown, ending at timeResetWhenFull; its end empties the wallet and tells the screens.
    void ArmWindow();
    void OnWindowEnd();
    void SaveAndSendNow();

    RewardList rewardTarget3_;
};

/// The server's copy of the record.
struct SCTripWallet : WithFields<SCTripWallet, SCMessage> {
    void OnData() override;
    TripWalletData data;
};
BOOST_DESCRIBE_STRUCT(SCTripWallet, (VMessage), (data))

}  // namespace lanehop
