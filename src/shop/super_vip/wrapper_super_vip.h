// Super VIP: from level 41 every won level counts, and ten of them, or a purchase, make the player Super VIP, which
// upgrades the VIP booster. While Super VIP, one lost level starts the count again; before that, losses do not.
#pragma once

#include <optional>

#include "common_ui/feature_hooks.h"
#include "player/home_roles.h"
#include "player/records/wrapper_feature.h"

namespace lanehop {

struct SuperVIPData : EDataBase {
    int winStreak = 0;            // wins counted since the unlock or the last reset
    int lastWinStreak = 0;        // the count that the play popup showed last
    int onOffTutorialInHome = 0;  // 1 once the explanation was opened from the play popup
    int onOffPopupInGame = 0;     // 1 once the level's notice of the status was shown
    int code = CurrentUserCode();
};
BOOST_DESCRIBE_STRUCT(SuperVIPData, (EDataBase),
                      (winStreak, lastWinStreak, onOffTutorialInHome, onOffPopupInGame, code))

struct CSSuperVIPUpdate : CSData<SuperVIPData> {};

struct SCSuperVIP : WithFields<SCSuperVIP, SCMessage> {
    void OnData() override;

    std::optional<SuperVIPData> dataServer;
};
BOOST_DESCRIBE_STRUCT(SCSuperVIP, (VMessage), (dataServer))

class WrapperSuperVIP : public WrapperFeature<SuperVIPData, CSSuperVIPUpdate>,
                        public ISuperVipStreak,
                        public ITutorialHome {
public:
    /// From here the play popup announces the status, locked.
    static constexpr int LevelShowSuperVIP = 36;
    static constexpr int LevelUnlockSuperVIP = 41;
    /// Wins in a row that make the status, and the count a purchase sets.
    static constexpr int kWinsForStatus = 10;

    bool IsUnlockSuperVIP() const override;
    bool IsSuperVIPShowing() const override;
    bool IsSuperVIP() const;
    int WinStreak() const override { return data.winStreak; }
    int LastWinStreak() const override { return data.lastWinStreak; }

    /// A won level: counted once the status is unlocked, with no upper limit.
    void AddWinStreak();
    /// A lost level: ends the status, and only the status.
    void ResetWinStreak();
    /// A purchase: the count becomes 10 at once, saved and sent. The play popup acts it out when it hears
    /// ReactiveSuperVIP. Also below the unlock level, since it was paid for.
    void ActiveSuperVipImmediately();
    /// After the play popup's count has run; saved, not sent.
    void SetLastWinStreak() override;
    /// True the first time only; then saved and sent.
    bool CanShowTutorial() override;
    /// Whether the level's one-time notice of the status is still due. With `canChange`, it will not be again.
    bool GetAndChangeShowPopup(bool canChange);
    bool CollectHalfTarget() const { return data.winStreak == kWinsForStatus / 2; }

    /// The explanation, over the play popup.
    void ShowTutorial() override;
    /// The Super VIP pack, when the server has put it on offer.
    void ShowPack() override;

    /// On the home screen, once the count has reached 10 by winning.
    bool ConditionTutorial() override;
    void DoTutorial() override;

protected:
    /// A level left by closing the app costs the status, once.
    void AfterSyncData() override;
};

}  // namespace lanehop
