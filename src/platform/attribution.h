// The service that credits installs and in-game events to advertising campaigns. It is set up early, started only
// once the player may be attributed, and then answers once with what it knows of the install (its conversion data).
//
//     IAttribution::Current().SetUp(deviceId, Settings().attributionKey, {.onConversionData = ..., ...});
//     IAttribution::Current().Start();
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/callback.h"
#include "engine/base/object.h"
#include "platform/service.h"

namespace lanehop {

struct AttributionEvent {
    std::string name;
    std::map<std::string, std::string> values;

    bool operator==(const AttributionEvent&) const = default;
};

/// What one ad impression earned.
struct AdRevenueEvent {
    std::string network;
    std::string mediation;
    std::string currency = "USD";
    double revenue = 0;
    std::map<std::string, std::string> values;

    bool operator==(const AdRevenueEvent&) const = default;
};

struct AttributionListener {
    /// The install's conversion data: the text of a JSON object, as the service sends it.
    Callback<void(std::string text)> onConversionData;
    Callback<void(std::string error)> onConversionDataFail;
};

/// Every call and answer is on the main thread.
class IAttribution : public Service<IAttribution> {
public:
    static std::unique_ptr<IAttribution> MakeStandIn();
    /// How the stand-in answers, set by a test or the driver.
    static struct AttributionScript& StandInScript();

    /// Before Start. `customerId` is the game's own id of the player; `key` is the app's key, a secret. False, and
    /// no set-up, without a key.
    virtual bool SetUp(std::string customerId, std::string key, AttributionListener listener) = 0;
    /// Begins attribution, with the ad revenue module; after set-up only. The conversion data comes once, later.
    virtual void Start() = 0;
    virtual bool IsStarted() const = 0;
    /// The service's id of this install; empty until started.
    virtual std::string Id() const = 0;

    /// Both are dropped until the service is started.
    virtual void SendEvent(AttributionEvent event) = 0;
    virtual void SendAdRevenue(AdRevenueEvent event) = 0;
};

/// What the stand-in is told to do, by a test or the driver.
struct AttributionScript {
    /// The conversion data's text, sent as it stands; nothing gives the stand-in's own answer, a paid install.
    std::optional<std::string> conversion;
    /// Answers with a failure in place of the data.
    bool fails = false;
    /// From the start to the answer, in real seconds.
    float delaySeconds = 0.5f;
};

/// The stand-in: it notes what it is sent once started, and nothing leaves the device. Its id and install time are
/// kept in the preference store.
class AttributionRecorder : public IAttribution, public Object {
public:
    bool SetUp(std::string customerId, std::string key, AttributionListener listener) override;
    void Start() override;
    bool IsStarted() const override { return started_; }
    std::string Id() const override { return started_ ? id_ : std::string(); }
    void SendEvent(AttributionEvent event) override;
    void SendAdRevenue(AdRevenueEvent event) override;

    /// The stand-in's own conversion data for this install.
    std::string OwnConversionData() const;

    std::vector<AttributionEvent> events;
    std::vector<AdRevenueEvent> adRevenue;
    std::string customerId;

private:
    AttributionListener listener_;
    bool setUp_ = false;
    bool started_ = false;
    bool firstLaunch_ = false;
    std::string id_;
    std::int64_t installMillis_ = 0;
};

}  // namespace lanehop
