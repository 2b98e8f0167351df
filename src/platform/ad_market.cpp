/*
 * Plays the ad networks on a desktop: it answers load requests from a script of prices and modes,
 * and runs one full-screen ad at a time through its life. Request decides on a fill at once and
 * delivers it later; Show leads through Opened to Finish, with a timer between them for rewards.
 * Callbacks go out through Post, which runs them in place or queues them on the network's own
 * worker thread. The log and the strips are shared with those threads under logLock_.
 */
#include "platform/ad_market.h"

#include <array>
#include <cmath>
#include <condition_variable>
#include <limits>
#include <thread>

#include "engine/base/immortal.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/io/files.h"
#include "engine/io/json.h"
#include "engine/loop/application.h"

namespace lanehop {
namespace {

constexpr double kHighestPrice = 100000;
constexpr std::size_t kMostScripted = 200;
constexpr std::size_t kLongestName = 100;
constexpr std::string_view kEveryUnit = "*";

constexpr std::array<std::pair<AdMode, std::string_view>, 7> kModeNames{{{AdMode::Fill, "fill"},
                                                                         {AdMode::NoFill, "no-fill"},
                                                                         {AdMode::DisplayFailure, "display-failure"},
                                                                         {AdMode::Silence, "silence"},
                                                                         {AdMode::LateReward, "late-reward"},
                                                                         {AdMode::DoubleClose, "double-close"},
                                                                         {AdMode::Expiry, "expiry"}}};

bool IsPrice(double price) { return std::isfinite(price) && price >= 0 && price <= kHighestPrice; }

struct MarketSlot {
    std::unique_ptr<AdMarket> market;
};

/// Throws JsonError for settings that no script would give.
template <class Value>
std::map<std::string, Value, std::less<>> ReadTable(const Json& table, Value (*read)(const Json&)) {
    // The table is built aside and returned whole, so one bad entry throws away all of it. The
    // limits are inclusive: 200 units pass, and so does a name of 100 bytes.
    if (!table.IsObject()) throw JsonError("a table of units is no object");
    if (table.Size() > kMostScripted) throw JsonError("too many units");
    std::map<std::string, Value, std::less<>> read_;
    for (const Json::Member& member : table.Members()) {
        if (member.key.empty() || member.key.size() > kLongestName) throw JsonError("a unit has no usable name");
        read_.emplace(member.key, read(member.value));
    }
    return read_;
}

double ReadPrice(const Json& value) {
    if (!value.IsNumber() || !IsPrice(value.AsDouble())) throw JsonError("a price is not a number from 0 to 100000");
    return value.AsDouble();
}

AdMode ReadMode(const Json& value) {
    const std::optional<AdMode> mode = value.IsString() ? ModeNamed(value.AsString()) : std::nullopt;
    if (!mode)
        throw JsonError(
            "a mode is none of fill, no-fill, display-failure, silence, late-reward, "
            "double-close, expiry");
    return *mode;
}

}  // namespace

std::string_view ModeName(AdMode mode) {
    for (const auto& [each, name] : kModeNames)
        if (each == mode) return name;
    // Reached only for a value outside the enum, since the table names each mode.
    return "fill";
}

std::optional<AdMode> ModeNamed(std::string_view name) {
    for (const auto& [mode, each] : kModeNames)
        if (each == name) return mode;
    return std::nullopt;
}

std::string_view KindName(AdKind kind) {
    // The enum's value is the index, so the names must stay in the order of AdKind.
    constexpr std::array<std::string_view, 6> kNames{"interstitial", "rewarded", "app-open",
                                                     "native",       "banner",   "mrec"};
    return kNames[static_cast<std::size_t>(kind)];
}

// An infinite expiresAt is always fresh; a finite one is stale from that very second on.
bool AdFill::Fresh() const { return Time::RealNow() < expiresAt; }

/// A thread that runs what it is given in order, one thing after another.
class AdMarket::Worker {
public:
    // Run may start before the constructor returns. The lock, the queue and the flag must
    // therefore be declared, and so built, before the thread.
    Worker() : thread_([this](std::stop_token stop) { Run(stop); }) {}
    ~Worker() {
        {
            // The stop is requested under the lock so that it cannot fall between the worker's
            // test of its condition and its going to sleep, where the wake-up would be lost. The
            // join follows when thread_ is destroyed.
            const std::scoped_lock locked(lock_);
            thread_.request_stop();
        }
        wake_.notify_all();
    }

    void Post(std::function<void()> action) {
        {
            const std::scoped_lock locked(lock_);
            queue_.push_back(std::move(action));
        }
        wake_.notify_all();
    }

    void WaitUntilIdle() {
        std::unique_lock locked(lock_);
        // An empty queue is not enough, for the action being run has already left it. An action
        // must not call this on its own worker: it would wait for itself.
        idle_.wait(locked, [this] { return queue_.empty() && !busy_; });
    }

private:
    void Run(const std::stop_token& stop) {
        std::unique_lock locked(lock_);
        while (true) {
            wake_.wait(locked, [&] { return stop.stop_requested() || !queue_.empty(); });
            // The wait ends with an empty queue only after a stop request, so whatever was queued
            // before the stop is still run.
            if (queue_.empty()) return;
            std::function<void()> action = std::move(queue_.front());
            queue_.pop_front();
            busy_ = true;
            // The action runs unlocked, so that it and other threads can post more meanwhile.
            // busy_ is set before this, or WaitUntilIdle could return while the action is running.
            locked.unlock();
            Guarded("ad network thread", action);
            locked.lock();
            busy_ = false;
            idle_.notify_all();
        }
    }

    std::mutex lock_;
    std::condition_variable_any wake_;
    std::condition_variable_any idle_;
    std::deque<std::function<void()>> queue_;
    bool busy_ = false;
    std::jthread thread_;  // last, so that it stops before the rest goes
};

AdMarket& AdMarket::Current() {
    auto& slot = Immortal<MarketSlot>().market;
    if (!slot) Reset();
    return *slot;
}

AdMarket& AdMarket::Reset() {
    auto& slot = Immortal<MarketSlot>().market;
    if (slot) {
        // What its threads still run may ask for the market: it stays until they are done.
        slot->WaitForWorkers();
        // The ad that is up holds the game paused, and its own closing will not come once its
        // market is gone.
        if (slot->showing_) Application::SetPaused(false);
    }
    slot.reset();
    slot = std::make_unique<AdMarket>();
    try {
        slot->ReadSettings(Files::ReadAsset("ad_market.json"));
    } catch (const std::exception& failure) {
        // Only a failure to read the file gets here, since ReadSettings catches its own. After
        // either failure the new market has an empty script.
        Log::Error("[AdMarket] No settings file, so no unit has a price [{}]", failure.what());
    }
    return *slot;
}

AdMarket::~AdMarket() {
    // The workers are emptied while the whole market still stands. Members go in reverse order of
    // declaration, so the log, the strips and their lock would be gone before workers_, and a
    // queued action could still touch them.
    for (auto& [name, worker] : workers_) worker->WaitUntilIdle();
}

bool AdMarket::ReadSettings(std::string_view text) {
    try {
        const Json settings = Json::Parse(text);
        if (!settings.IsObject()) throw JsonError("the settings are no object");
        // Filled aside and moved in last, so a throw leaves script_ as it was. A table missing
        // from the text counts as empty: new settings replace the old ones and are not merged with
        // them.
        Script read;
        if (const Json* prices = settings.Find("prices")) read.prices = ReadTable(*prices, &ReadPrice);
        if (const Json* modes = settings.Find("modes")) read.modes = ReadTable(*modes, &ReadMode);
        script_ = std::move(read);
        return true;
    } catch (const std::exception& failure) {
        Log::Error("[AdMarket] The settings are refused [{}]", failure.what());
        return false;
    }
}

std::string AdMarket::SettingsText() const {
    Json prices = Json::Object(), modes = Json::Object();
    for (const auto& [target, price] : script_.prices) prices[target] = price;
    for (const auto& [target, mode] : script_.modes) modes[target] = std::string(ModeName(mode));
    return Json::Object({{"prices", std::move(prices)}, {"modes", std::move(modes)}}).Dump();
}

bool AdMarket::SetPrice(std::string_view target, double price) {
    // A refused price leaves the target's earlier one in force.
    if (!IsPrice(price) || target.empty()) return false;
    script_.prices.insert_or_assign(std::string(target), price);
    return true;
}

void AdMarket::SetMode(std::string_view target, AdMode mode) {
    if (!target.empty()) script_.modes.insert_or_assign(std::string(target), mode);
}

namespace {

/// The unit's own entry, else its network's, else that of every unit.
template <class Value>
std::optional<Value> Scripted(const std::map<std::string, Value, std::less<>>& table, std::string_view network,
                              std::string_view unit) {
    // The most specific key wins. With "*" at 2 and "mediation" at 12, a unit of mediation without
    // its own entry costs 12, and one of bidding 2. An entry of 0 counts as found, so it shuts out
    // a single unit of a priced network.
    for (const std::string_view key : {unit, network, kEveryUnit})
        if (const auto found = table.find(key); found != table.end()) return found->second;
    return std::nullopt;
}

}  // namespace

double AdMarket::PriceOf(std::string_view network, std::string_view unit) const {
    // Without an entry the price is 0, which Request does not fill.
    return Scripted(script_.prices, network, unit).value_or(0);
}

AdMode AdMarket::ModeOf(std::string_view network, std::string_view unit) const {
    return Scripted(script_.modes, network, unit).value_or(AdMode::Fill);
}

void AdMarket::SetMainThreadNetworksOnWorkers(bool onWorkers) { mainNetworksOnWorkers_ = onWorkers; }

AdLane AdMarket::LaneOf(std::string_view network) const {
    const bool onMain = network == AdNetworkName::kMediation || network == AdNetworkName::kDirect;
    return onMain && !mainNetworksOnWorkers_ ? AdLane::Main : AdLane::Worker;
}

AdMarket::Worker& AdMarket::WorkerOf(std::string_view network) {
    // A worker is made at the network's first post and kept until the market goes, so a network's
    // actions stay in order on one thread.
    auto found = workers_.find(network);
    if (found == workers_.end()) found = workers_.emplace(std::string(network), std::make_unique<Worker>()).first;
    return *found->second;
}

void AdMarket::Post(std::string_view network, std::function<void()> action) {
    if (!action) return;
    // On the main lane the action runs before Post returns, so a callback may call back into the
    // market from here.
    if (LaneOf(network) == AdLane::Main) return void(Guarded("ad network", action));
    WorkerOf(network).Post(std::move(action));
}

void AdMarket::WaitForWorkers() {
    for (auto& [name, worker] : workers_) worker->WaitUntilIdle();
}

// Counts from 1, and only fills take a number: a failed load leaves no gap.
std::string AdMarket::NextResponseId() { return fmt::format("test-response-{}", ++responses_); }

void AdMarket::Note(AdRequestNote note) {
    const std::scoped_lock locked(logLock_);
    log_.push_back(std::move(note));
    // With 500 notes held, the next one pushes out the oldest.
    if (log_.size() > kMostLogged) log_.pop_front();
}

std::vector<AdRequestNote> AdMarket::RequestLog() const {
    const std::scoped_lock locked(logLock_);
    return {log_.begin(), log_.end()};
}

void AdMarket::Request(AdRequestNote note, Answer answer, Answer settled) {
    // Price and mode are taken now, not when the answer is due, so a change of script in between
    // does not touch this request.
    const double price = PriceOf(note.network, note.unit);
    const AdMode mode = ModeOf(note.network, note.unit);
    // A price of 12 fills for a floor of 12 but not for 15. A price of 0 never fills, even without
    // a floor.
    const bool fills = mode != AdMode::NoFill && price > 0 && price >= note.floor.value_or(0);
    std::optional<AdFill> fill;
    // The expiry runs from the answer, not the request: asked at 10 s, answered at 10.3 s, stale
    // at 12.3 s.
    if (fills)
        fill = AdFill{.price = price,
                      .responseId = NextResponseId(),
                      .expiresAt = mode == AdMode::Expiry ? Time::RealNow() + kAnswerSeconds + kExpirySeconds
                                                          : std::numeric_limits<double>::infinity()};
    // Copied because the note is moved away on the next line, while the answer still needs its
    // network.
    std::string network = note.network;
    Note(std::move(note));
    After(WaitRealSeconds(kAnswerSeconds), [this, network, fill, answer = std::move(answer), settled] {
        if (settled) Guarded("ad network", [&] { settled(fill); });
        Post(network, [answer, fill] { answer(fill); });
    });
}

void AdMarket::Show(TestAdShow show, bool fresh, AdShowEvents events) {
    const AdMode mode = ModeOf(show.network, show.unit);
    const std::string network = show.network;
    // A failure waits for the next frame and then takes the network's lane, so the caller never
    // hears it from inside Show.
    const auto fail = [this, network, failed = events.failed](std::string why) {
        After(NextFrame(), [this, network, failed, why] { Post(network, [failed, why] { failed(why); }); });
    };
    // opening_ covers the frame between an accepted Show and Opened, when showing_ is still empty.
    // Without it, two shows in one frame would both be accepted.
    if (showing_ || opening_) return fail("another ad is showing");
    if (!fresh) return fail("the ad has expired");
    if (mode == AdMode::DisplayFailure) return fail("the ad could not be displayed");
    // Nothing comes up either: the game is not paused, and a later Show is not blocked.
    if (mode == AdMode::Silence) return;
    opening_ = true;
    After(NextFrame(), [this, show = std::move(show), events = std::move(events)]() mutable {
        Opened(std::move(show), std::move(events));
    });
}

void AdMarket::Opened(TestAdShow show, AdShowEvents events) {
    opening_ = false;
    Log::Info("[AdMarket] {} {} of {} at {} is up", KindName(show.kind), show.unit, show.network, show.price);
    // On a phone the ad's own screen sends the game to the background; here the game goes on drawing under it.
    Application::SetPaused(true, true);
    showing_ = std::move(show);
    events_ = std::move(events);
    openedAt_ = Time::RealNow();
    // Names this show for the reward timer below.
    ++showNumber_;
    rewardDue_ = false;
    // A show keeps the mode it came up in, though the script changes while it is up.
    showMode_ = ModeOf(showing_->network, showing_->unit);
    Post(showing_->network, events_.displayed);
    Post(showing_->network, events_.paid);
    if (showing_->kind == AdKind::Rewarded) {
        After(WaitRealSeconds(showing_->rewardAfter), [this, number = showNumber_] {
            // The timer is not cancelled when the ad closes. If show 4 is skipped and show 5 is up
            // when the timer of 4 fires, the numbers differ and 5 is not rewarded early.
            if (!showing_ || showNumber_ != number) return;
            rewardDue_ = true;
            // The reward is only marked as due here; Finish reports it after the close.
            if (showMode_ == AdMode::LateReward) return;
            ++rewardsReported_;
            Post(showing_->network, events_.reward);
        });
    }
}

float AdMarket::ShowingSeconds() const { return showing_ ? static_cast<float>(Time::RealNow() - openedAt_) : 0; }

bool AdMarket::CanClose() const {
    // A rewarded ad can be closed at any moment. Another with closableAfter at 3 stays shut at 2.9
    // s and can close from 3 s on.
    return showing_ && (showing_->kind == AdKind::Rewarded || ShowingSeconds() >= showing_->closableAfter);
}

void AdMarket::Close() {
    // The flag matters only to a late reward, which also needs rewardDue_: a rewarded ad skipped
    // at 5 s of 15 earns nothing.
    if (CanClose()) Finish(true);
}

void AdMarket::CloseNow() {
    // This withholds a late reward, but one that the timer has already reported stands.
    if (showing_) Finish(false);
}

void AdMarket::Click() {
    if (showing_) Post(showing_->network, events_.clicked);
}

void AdMarket::Finish(bool earned) {
    // Both callers have checked that an ad is up, as this needs. The show and its events are taken
    // out before the close is reported, because on the main lane the callback runs at once and may
    // ask for the next ad, which would be refused while showing_ is set.
    const TestAdShow shown = *std::exchange(showing_, std::nullopt);
    const AdShowEvents events = std::exchange(events_, {});
    const AdMode mode = showMode_;
    Log::Info("[AdMarket] {} {} of {} closed", KindName(shown.kind), shown.unit, shown.network);
    Post(shown.network, events.closed);
    if (mode == AdMode::DoubleClose) Post(shown.network, events.closed);
    // A show begun by the close callback opens a frame later at the earliest, so rewardDue_ still
    // belongs to the ad just closed.
    if (earned && rewardDue_ && mode == AdMode::LateReward)
        After(WaitRealSeconds(kLateRewardSeconds), [this, network = shown.network, reward = events.reward] {
            ++rewardsReported_;
            Post(network, reward);
        });
    After(NextFrame(), [] { Application::SetPaused(false); });
}

void AdMarket::ShowStrip(TestAdStrip strip) {
    // A strip shown again replaces its earlier self. This comes before the lock is taken, since
    // HideStrip takes the same mutex, which is not recursive.
    HideStrip(strip.network, strip.unit);
    const std::scoped_lock locked(logLock_);
    strips_.push_back(std::move(strip));
}

std::vector<TestAdStrip> AdMarket::Strips() const {
    const std::scoped_lock locked(logLock_);
    // Copied under the lock, so the caller can walk the list while the networks' threads change
    // the real one.
    return strips_;
}

void AdMarket::HideStrip(std::string_view network, std::string_view unit) {
    const std::scoped_lock locked(logLock_);
    // Hiding a strip that is not up changes nothing.
    std::erase_if(strips_, [&](const TestAdStrip& strip) { return strip.network == network && strip.unit == unit; });
}

}  // namespace lanehop
