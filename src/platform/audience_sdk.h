// The companion network that starts beside the primary mediation network: it is given the consent data at its start
// and, around a rewarded impression, the publisher's signals about it. It serves no ads of its own here.
//
//     IAudienceSdk::Current().Init(accountId, {{"gdpr_consent_available", true}, {"gdpr_consent", consentText}});
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/base/object.h"
#include "platform/sdk_event.h"
#include "platform/service.h"

namespace lanehop {

using AudienceValue = std::variant<bool, double, std::string>;
using AudienceDictionary = std::map<std::string, AudienceValue>;

class IAudienceSdk : public Service<IAudienceSdk> {
public:
    static std::unique_ptr<IAudienceSdk> MakeStandIn();

    /// OnInitializationCompleted follows once, on the main thread: the status's name ("Success", ...) and a reason.
    virtual void Init(std::string accountId, AudienceDictionary consent) = 0;
    virtual void PutPublisherSignals(AudienceDictionary signals) = 0;
    virtual void ResetPublisherSignals() = 0;

    SdkEvent<std::string, std::string> OnInitializationCompleted;
};

/// The stand-in notes what it was told; its start succeeds when the account id is given.
class AudienceRecorder : public IAudienceSdk, public Object {
public:
    void Init(std::string accountId, AudienceDictionary consent) override;
    void PutPublisherSignals(AudienceDictionary signals) override { signals_ = std::move(signals); }
    void ResetPublisherSignals() override {
        if (!signals_.empty()) sent_.push_back(std::exchange(signals_, {}));
    }

    std::string accountId;
    AudienceDictionary consent;
    /// Each set of signals that was put and then reset, in order.
    const std::vector<AudienceDictionary>& SentSignals() const { return sent_; }

private:
    AudienceDictionary signals_;
    std::vector<AudienceDictionary> sent_;
    bool started_ = false;
};

}  // namespace lanehop
