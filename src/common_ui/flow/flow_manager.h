// Decides which popups appear by themselves, and in which order.
#pragma once

#include <map>
#include <string>
#include <typeindex>
#include <vector>

#include "common_ui/flow/flow_roles.h"
#include "engine/base/callback.h"
#include "engine/base/immortal.h"

namespace lanehop {

/// By a feature's exact type; smaller comes first, and one with no row never shows. The app fills the tables.
struct FlowPriorityManager {
    using Table = std::map<std::type_index, int>;
    static FlowPriorityManager& Instance() { return Immortal<FlowPriorityManager>(); }

    Table FlowTutorialPriority, FlowBonusPriority, StartLevelPopupsPriority;
    Table BackHomePopupsPriority, LoginPopupsPriority;
};

enum class HomeOpenFrom { Login, BackHome };

class FlowManager {
public:
    using Actions = std::vector<Action>;

    static constexpr int MaxPopupShowLogin = 2;
    static constexpr int PopupShowLoginPerDay = 1;

    /// Login until the run's first level has started.
    static inline lanehop::HomeOpenFrom HomeOpenFrom = lanehop::HomeOpenFrom::Login;
    /// Levels won or lost since a level last started with an offer.
    static inline int LevelComplete = 0;

    /// At start-up: clears the counters if the day has changed.
    static void ResetPackNewDay();

    static Actions StartLevelFlow();
    static Actions BackHomeFlow();
    static Actions LoginFlow();
    /// An offer in place of the lose popup, or nothing.
    static Action OutOfSpaceFlow();
    /// The home tutorials that are due.
    static Actions ActionPopupTutorial();

    static int GetShowPopupCachePerDay(const std::string& key);
    static void AddShowPopupCachePerDay(const std::string& key);
    static void ResetShowPopupCachePerDay(const std::string& key);
    /// Notes the key for the daily reset.
    static void SetListKeyPopup(const std::string& key);
    static std::vector<std::string> ListKeyPopup();
};

}  // namespace lanehop
