// The second start-up step sets the attribution service up and brings back what it said of this install at an
// earlier launch. The service itself starts later, once the consent allows (StartSDK).
#pragma once

#include <string>

#include "engine/base/signal.h"
#include "sdk/sequences/steps.h"

namespace lanehop::VesparAttribution {

/// The last conversion data, the text of a JSON object as the service sent it.
inline constexpr const char* kConversionKey = "vespar_analytics_appsflyer_conversion_data";

/// Sets the service up and waits a frame. A start asked for before it begins as soon as the set-up is done.
Steps Init();
/// Starts the service, or has it start right after its set-up. Main thread only, as is all below.
void StartSDK();
bool IsSetUp();
bool IsStarted();

/// What the service answers: kept and turned into facts when it is a JSON object, else logged and dropped.
void OnConversionDataSuccess(std::string data);
void OnConversionDataFail(std::string error);
/// Reads the kept conversion data into the facts and the player properties. A text that cannot be read is dropped.
void UpdateConversionData();

/// Each conversion answer that is a JSON object, as its text, before it becomes facts. The native ads read it.
Signal<const std::string&>& OnConversionData();

}  // namespace lanehop::VesparAttribution
