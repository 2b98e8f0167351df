// How records travel to the event-log service: each in an envelope, alone or in a batch.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "sdk/config/vespar_config.h"
#include "sdk/records/base_vespar_log.h"

namespace lanehop {

struct AnalyticConfig : VesparConfig {
    /// Stops single requests; batches still go.
    bool vCoreAnalyticShouldNotSendLogToServer = false;
    bool vCoreAnalyticActionLogEnable = false;
};
BOOST_DESCRIBE_STRUCT(AnalyticConfig, (), (vCoreAnalyticShouldNotSendLogToServer, vCoreAnalyticActionLogEnable))

/// The envelope of one record.
struct DataWrapper {
    static DataWrapper Of(const PlainLog& record);

    /// Blocks, and throws when the service did not answer. A refusal is only logged.
    void Send() const;

    std::string data;                 // the record's dictionary, as JSON text
    std::int64_t clientSendTime = 0;  // when the record was made
    std::string event, packageName, platform, URL;
};
BOOST_DESCRIBE_STRUCT(DataWrapper, (), (data, clientSendTime, event, packageName, platform, URL))

struct BatchWrapper {
    static BatchWrapper Of(std::span<const PlainLog> records);

    /// Blocks, and throws when the service did not answer. Records that it refuses are only logged.
    void Send() const;

    std::string data;  // a JSON array of texts, each an envelope
};

// Past the queue, on a thread of their own, for the moment when the game stops. What does not arrive is lost.
void SendAtOnce(PlainLog record);
void SendAtOnce(std::vector<PlainLog> batch);

}  // namespace lanehop
