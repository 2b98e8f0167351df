// Flies claimed rewards to where they belong: gold and lives to their counters, all else to the play button. On the
// leaderboard page all but gold goes to its tab. The caller has granted the rewards; this only shows them arriving.
#pragma once

#include <vector>

#include "common_ui/rewards/ui_reward.h"

namespace lanehop {

/// Reach it as HomeTabManager::Instance().HomeCollectResource. An icon that has arrived is switched off.
class HomeCollectResource : public Component {
public:
    using Icons = std::vector<Handle<UIReward>>;

    // These close every popup first, and keep input off until `onComplete`.
    void DoAnimClaimReward(Icons rewards, Action onComplete = {});
    void DoAnimClaimReward(UIReward& reward, Action onComplete = {});
    void DoAnimClaimRewardLeaderboard(Icons rewards, Action onComplete = {});
    /// With an icon of its own, from that point of the canvas.
    void DoAnimClaimRewardClone(std::shared_ptr<IReward> reward, Vec3 startPosition, Action onComplete = {});
    Routine CoClaimRewardHome(Icons rewards, Action onComplete) { return Claim(rewards, onComplete, false); }
    Routine CoClaimRewardLeaderboard(Icons rewards, Action onComplete) { return Claim(rewards, onComplete, true); }

    // These leave popups and input alone. An icon with no amount stays where it is.
    Routine CoClaimManyRewards(Icons rewards, bool inLeaderboard);
    Routine CoClaimOneReward(Handle<UIReward> reward, bool inLeaderboard);

private:
    Routine Claim(Icons rewards, Action onComplete, bool inLeaderboard);
};

}  // namespace lanehop
