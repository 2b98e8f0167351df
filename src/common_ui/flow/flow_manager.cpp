/*
 * Builds the lists of popup actions for a level's start, the return home and the login, and picks
 * at most one offer for running out of space. A flow collects the features registered for its
 * moment, asks their conditions and returns bound actions without running them; the listed offers
 * are also filtered and sorted by a priority table. Offers are counted in Prefs, under a key made
 * of feature and moment. Those keys are themselves listed in Prefs, which is how ResetPackNewDay
 * finds the counters to clear.
 */
#include "common_ui/flow/flow_manager.h"

#include "common_ui/flow/queue_action_show.h"
#include "common_ui/notices/popup_notify.h"
#include "engine/base/random.h"
#include "engine/io/prefs.h"
#include "engine/io/record.h"
#include "player/home_roles.h"
#include "toolkit/context/game_data_center.h"
#include "toolkit/context/type_name.h"
#include "toolkit/time/wrapper_time.h"

namespace lanehop {
namespace {

constexpr char kCounterListKey[] = "ListPackPopupKey";
constexpr char kResetDayKey[] = "DayPackPopupCache";

const FlowPriorityManager& Priorities() { return FlowPriorityManager::Instance(); }

template <class Role>
std::vector<Role*> Candidates(std::string_view moment) {
    std::vector<Role*> all = GameDataCenter::All<Role>();
    if (all.empty()) Log::Error("Instance {} null", moment);
    return all;
}

template <class Role>
std::vector<Role*> FollowPriority(std::vector<Role*> candidates, const FlowPriorityManager::Table& table) {
    // Features without a row are removed first, because `table.at` in the sort would throw for
    // them. The lookup uses the dynamic type, so a subclass needs a row of its own. Equal
    // priorities keep the order they came in.
    std::erase_if(candidates, [&](const Role* role) { return !table.contains(typeid(*role)); });
    std::ranges::stable_sort(candidates, {}, [&](const Role* role) { return table.at(typeid(*role)); });
    return candidates;
}

// Bind is called on Object, which IShowPopup does not derive from, hence the cast across. It
// throws std::bad_cast for a feature that is not an Object.
Action ActionOf(IShowPopup& feature) { return dynamic_cast<Object&>(feature).Bind(&IShowPopup::ActionShowPopup); }

std::string CounterKey(const IShowPopup& feature, std::string_view moment) {
    return fmt::format("{}Popup{}", TypeName(typeid(feature)), moment);
}

// Counts when the action is queued, so one that Abandon drops later has still used up a showing
// for the day.
Action Counted(IShowPopup& feature, std::string_view moment) {
    FlowManager::AddShowPopupCachePerDay(CounterKey(feature, moment));
    return ActionOf(feature);
}

int TimesShown(const IShowPopup& feature, std::string_view moment) {
    return FlowManager::GetShowPopupCachePerDay(CounterKey(feature, moment));
}

template <class Group>
void AppendGroup(FlowManager::Actions& actions, const FlowPriorityManager::Table& table) {
    for (Group* entry : FollowPriority(GameDataCenter::All<Group>(), table))
        if (entry->ConditionStartLevelPopup()) actions.push_back(ActionOf(*entry));
}

/// Trouble with the saves comes first in whichever flow opens next: the player should know before playing on.
FlowManager::Actions SaveNotice() {
    if (Prefs::Notice().empty()) return {};
    // The text is taken when the action runs, not while the flow is built. Only Confirm gets an
    // action, so that button hands the queue on.
    return {[] {
        PopupNotify::Get().SetContent(Prefs::TakeNotice()).SetConfirmCallback(&QueueActionShow::HandOver).ShowPopup();
    }};
}

}  // namespace

void FlowManager::ResetPackNewDay() {
    // Only a later day clears the counters: with 20 stored, day 21 does and day 19 does not.
    if (Prefs::GetInt(kResetDayKey) < WrapperTime::CurrentDay()) {
        Prefs::SetInt(kResetDayKey, WrapperTime::CurrentDay());
        for (const std::string& key : ListKeyPopup()) ResetShowPopupCachePerDay(key);
    }
    HomeOpenFrom = HomeOpenFrom::Login;
}

FlowManager::Actions FlowManager::StartLevelFlow() {
    const auto candidates = Candidates<IShowPopupStartLevel>("start level");
    if (candidates.empty()) return {};
    Actions actions = SaveNotice();
    AppendGroup<IShowTutorialStartLevel>(actions, Priorities().FlowTutorialPriority);
    AppendGroup<IShowBonusStartLevel>(actions, Priorities().FlowBonusPriority);

    const auto offers = FollowPriority(candidates, Priorities().StartLevelPopupsPriority);
    if (offers.empty()) Log::Error("Instance start level order null");
    for (IShowPopupStartLevel* offer : offers) {
        if (!offer->ConditionStartLevelPopup()) continue;
        actions.push_back(Counted(*offer, "StartLevel"));
        // The tutorials and bonuses appended above leave this count running; a queued offer
        // restarts it.
        LevelComplete = 0;
    }
    return actions;
}

FlowManager::Actions FlowManager::BackHomeFlow() {
    auto candidates = Candidates<IShowPopupBackHome>("back home");
    Actions actions = SaveNotice();
    for (auto* forced : GameDataCenter::All<IForceShowPopupBackHome>()) {
        // Done even if the condition below fails, so that a forced feature which also has a row is
        // not queued again as an offer.
        std::erase(candidates, forced);
        if (forced->ConditionBackHomePopup()) actions.push_back(ActionOf(*forced));
    }
    std::ranges::move(ActionPopupTutorial(), std::back_inserter(actions));
    // With the default limit of 3, counts of 0, 1 and 2 let the offer through, and 3 keeps it out
    // until the daily reset.
    for (IShowPopupBackHome* offer : FollowPriority(candidates, Priorities().BackHomePopupsPriority))
        if (TimesShown(*offer, "BackHome") < offer->ShowLimitedCount() && offer->ConditionBackHomePopup())
            actions.push_back(Counted(*offer, "BackHome"));
    return actions;
}

FlowManager::Actions FlowManager::LoginFlow() {
    Actions actions = SaveNotice();
    // A word about the saves takes none of the login's places.
    const std::ptrdiff_t notices = std::ssize(actions);
    std::ranges::move(ActionPopupTutorial(), std::back_inserter(actions));
    for (auto* offer : FollowPriority(Candidates<IShowPopupLogin>("login"), Priorities().LoginPopupsPriority)) {
        if (TimesShown(*offer, "Login") >= PopupShowLoginPerDay || !offer->ConditionLoginPopup()) continue;
        actions.push_back(Counted(*offer, "Login"));
        // Tutorials use up places too: one notice, one tutorial and one offer make 3 - 1 = 2,
        // which ends the loop.
        if (std::ssize(actions) - notices >= MaxPopupShowLogin) break;
    }
    return actions;
}

Action FlowManager::OutOfSpaceFlow() {
    const auto candidates = Candidates<IShowPopupOutOfSpace>("out of space");
    if (candidates.empty()) return {};
    // The draw comes before the condition. If the drawn feature declines, the result is empty and
    // no other is tried.
    IShowPopupOutOfSpace& offer = *Random().Pick(candidates);
    return offer.ConditionOutOfSpacePopup() ? Counted(offer, "OutOfSpace") : Action();
}

FlowManager::Actions FlowManager::ActionPopupTutorial() {
    Actions actions;
    for (ITutorialHome* feature : Candidates<ITutorialHome>("tutorial"))
        if (feature->ConditionTutorial())
            actions.push_back(dynamic_cast<Object&>(*feature).Bind(&ITutorialHome::DoTutorial));
    return actions;
}

int FlowManager::GetShowPopupCachePerDay(const std::string& key) { return Prefs::GetInt(key); }

void FlowManager::AddShowPopupCachePerDay(const std::string& key) {
    Prefs::SetInt(key, GetShowPopupCachePerDay(key) + 1);
    SetListKeyPopup(key);
}

void FlowManager::ResetShowPopupCachePerDay(const std::string& key) { Prefs::SetInt(key, 0); }

void FlowManager::SetListKeyPopup(const std::string& key) {
    std::vector<std::string> keys = ListKeyPopup();
    if (std::ranges::count(keys, key) > 0) return;
    keys.push_back(key);
    Prefs::SetString(kCounterListKey, ToJson(keys));
}

std::vector<std::string> FlowManager::ListKeyPopup() {
    using Keys = std::vector<std::string>;
    // A list that cannot be parsed counts as empty, and the next new key then starts it afresh.
    return TryFromJson<Keys>(Prefs::GetString(kCounterListKey)).value_or(Keys());
}

}  // namespace lanehop
