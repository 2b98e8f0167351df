// The simulated ad market behind every desktop ad network: a scripted price for each ad unit, what each network was
// asked for, and the one full-screen test ad or banner strip that the phone shows over the game. The networks'
// stand-ins speak their own forms to the game and the market's one form among themselves: prices and floors are US
// dollars per thousand impressions (eCPM).
//
//     AdMarket::Current().SetPrice("mediation", 12);     // every unit of the primary network without its own price
//     AdMarket::Current().SetMode("inter-b", AdMode::NoFill);
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/object.h"

namespace lanehop {

/// The names that stand for the networks in the market, the driver and the test ads.
namespace AdNetworkName {
inline constexpr std::string_view kMediation = "mediation";  // the primary mediation network
inline constexpr std::string_view kBidding = "bidding";      // the second network, bidding on the primary's revenue
inline constexpr std::string_view kDirect = "direct";        // the third network, compared by eCPM
inline constexpr std::string_view kNative = "native";        // the phone-side module of the full-screen native ads
}  // namespace AdNetworkName

enum class AdKind { Interstitial, Rewarded, AppOpen, Native, Banner, MRec };

/// How a unit answers, by script.
enum class AdMode {
    Fill,            // as the price says
    NoFill,          // every load fails
    DisplayFailure,  // loads fill; every show reports a display failure alone
    Silence,         // loads fill; a show reports nothing at all
    LateReward,      // the reward of a rewarded ad comes after its close
    DoubleClose,     // a show reports its close twice
    Expiry,          // a filled ad expires two seconds after it loaded
};

std::string_view ModeName(AdMode mode);
std::optional<AdMode> ModeNamed(std::string_view name);
std::string_view KindName(AdKind kind);

/// One request of one network, as the market heard it.
struct AdRequestNote {
    std::string network, unit;
    std::optional<double> floor;  // eCPM in US dollars; none for a request without a floor
    bool personalised = true;     // the consent answer the request carried
};

/// A filled load.
struct AdFill {
    double price = 0;  // eCPM in US dollars
    std::string responseId;
    double expiresAt = 0;  // real seconds of the engine; infinite unless the unit expires
    bool Fresh() const;
};

/// What the phone shows over the game while a full-screen test ad is up.
struct TestAdShow {
    std::string network, unit;
    AdKind kind = AdKind::Interstitial;
    double price = 0;
    /// Native ads only: the template 0-3, the interaction style (0 store, 1 skip, 2 countdown), the corners
    /// (0 top right, 1 top left, 2 bottom left, 3 bottom right) of the store and close buttons.
    int templateIndex = 0, style = 0, storeCorner = 0, closeCorner = 1;
    /// Seconds after which the ad may be closed, and for a rewarded ad the seconds to its reward.
    float closableAfter = 0, rewardAfter = 0;
};

/// A banner or MREC on screen.
struct TestAdStrip {
    std::string network, unit;
    AdKind kind = AdKind::Banner;
    bool top = false;
    double price = 0;
};

/// What a show reports, each on its network's thread.
struct AdShowEvents {
    std::function<void()> displayed, paid, reward, clicked, closed;
    std::function<void(std::string)> failed;
};

/// Where a network's callbacks arrive.
enum class AdLane {
    Main,    // the engine's main thread, at once when due
    Worker,  // a thread of the network's own
};

class AdMarket : public Object {
public:
    /// Seconds from a request to its answer.
    static constexpr float kAnswerSeconds = 0.3f;
    static constexpr float kInterstitialClosableSeconds = 3;
    static constexpr float kRewardSeconds = 15;
    static constexpr float kExpirySeconds = 2;
    static constexpr float kLateRewardSeconds = 0.5f;
    static constexpr std::size_t kMostLogged = 500;

    static AdMarket& Current();
    /// A fresh market on the settings file ad_market.json, as a new process has. Waits for the old one's threads.
    static AdMarket& Reset();

    ~AdMarket() override;

    /// Reads a settings text of the form of assets/ad_market.json. Refused whole, and logged, when anything in it is
    /// out of place; the scripted prices stand then.
    bool ReadSettings(std::string_view text);
    /// The scripted prices and modes in that form, which ReadSettings takes back.
    std::string SettingsText() const;

    /// `target` is a unit, a network's name (its units without a price of their own) or "*" (every unit).
    /// False for a price that is not a number from 0 to 100000.
    bool SetPrice(std::string_view target, double price);
    void SetMode(std::string_view target, AdMode mode);
    double PriceOf(std::string_view network, std::string_view unit) const;
    AdMode ModeOf(std::string_view network, std::string_view unit) const;

    /// The primary and third networks answer on the main thread; this moves them to workers, for tests of threads.
    void SetMainThreadNetworksOnWorkers(bool onWorkers);
    AdLane LaneOf(std::string_view network) const;
    /// Runs `action` on the network's lane: at once on the main thread, or queued on its worker.
    void Post(std::string_view network, std::function<void()> action);
    /// Until every worker has run what was queued on it.
    void WaitForWorkers();

    /// Notes the request and answers it once, after kAnswerSeconds and never inside the call, on the network's lane:
    /// a fill when the price is above 0 and at or above the floor. `settled`, when given, hears the answer on the main
    /// thread first, for what the network knows before it tells the game.
    using Answer = std::function<void(std::optional<AdFill>)>;
    void Request(AdRequestNote note, Answer answer, Answer settled = {});
    /// Notes a request that the network answers itself.
    void Note(AdRequestNote note);
    std::vector<AdRequestNote> RequestLog() const;

    /// Puts the ad over the game on the next frame and reports as the unit's mode says. A show while another is up
    /// reports a display failure. The engine is paused while the ad is up, and resumed a frame after its close.
    void Show(TestAdShow show, bool fresh, AdShowEvents events);
    /// The full-screen ad up now, if any.
    const TestAdShow* Showing() const { return showing_ ? &*showing_ : nullptr; }
    /// Counts the full-screen ads that came up: a new one has a new number.
    int ShowNumber() const { return showNumber_; }
    /// Real seconds since the ad showing came up.
    float ShowingSeconds() const;
    bool CanClose() const;
    /// The close button: a skip before a rewarded ad's end. Nothing while the ad may not be closed yet.
    void Close();
    /// Closed for the game's own reasons (a hide request): nothing is earned after it.
    void CloseNow();
    /// The ad's store button.
    void Click();
    /// Counts the rewards that the rewarded ads have reported to their networks, late ones included.
    int RewardsReported() const { return rewardsReported_; }

    void ShowStrip(TestAdStrip strip);
    void HideStrip(std::string_view network, std::string_view unit);
    std::vector<TestAdStrip> Strips() const;

private:
    struct Script {
        std::map<std::string, double, std::less<>> prices;
        std::map<std::string, AdMode, std::less<>> modes;
    };
    class Worker;

    void Opened(TestAdShow show, AdShowEvents events);
    void Finish(bool earned);
    Worker& WorkerOf(std::string_view network);
    std::string NextResponseId();

    Script script_;
    bool mainNetworksOnWorkers_ = false;
    std::map<std::string, std::unique_ptr<Worker>, std::less<>> workers_;
    mutable std::mutex logLock_;  // over the log and the strips, which the networks' threads touch
    std::deque<AdRequestNote> log_;
    int responses_ = 0;

    std::optional<TestAdShow> showing_;
    AdShowEvents events_;
    double openedAt_ = 0;
    int showNumber_ = 0;
    bool rewardDue_ = false;
    AdMode showMode_ = AdMode::Fill;
    int rewardsReported_ = 0;
    bool opening_ = false;
    std::vector<TestAdStrip> strips_;  // under logLock_
};

}  // namespace lanehop
