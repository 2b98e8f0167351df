// An analytics record: one row of a table. A new kind names its table and its own columns:
//
//     struct RaceLog : BaseVesparLog {
//         explicit RaceLog(int rank) : BaseVesparLog("v_sdk_race_data", {{"rank", rank}}) {}
//     };
//     RaceLog(3).Send();
//
// A key that ends in "$" is one of the sink's sort keys; "$$" marks its distribution key.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/record.h"

namespace lanehop {

/// A finished record, as it is queued and stored. It is data only, so no file can make the SDK build a class.
struct PlainLog {
    std::string event;                  // the table
    std::int64_t clientCreateDate = 0;  // milliseconds since 1970 UTC
    Json columns = Json::Object();

    /// The columns, and the facts about device and install as they stand now.
    Json ToDictionary() const;
};
BOOST_DESCRIBE_STRUCT(PlainLog, (), (event, clientCreateDate, columns))

/// Begins a record with the columns that every table has: versions, A/B values, progress, session, purchases and ads.
class BaseVesparLog : public PlainLog {
public:
    virtual ~BaseVesparLog() = default;

    /// Queues a copy for the next batch.
    virtual void Send();

    /// Counts one more row of the table, and gives its number: 0 for the first on this device.
    static int NextApiId(std::string_view table);

protected:
    explicit BaseVesparLog(std::string_view table, std::vector<Json::Member> ownColumns = {});

    /// Sets a column, unless the value is an empty optional.
    void SetIfPresent(std::string_view key, const auto& value) {
        if (value) columns[key] = ToJsonValue(*value);
    }
    /// Sets a column for each member of a described struct.
    void SetAll(const Record auto& record) {
        ForEachField(record, [this](const char* key, const auto& value) { columns[key] = ToJsonValue(value); });
    }
    /// Sets the purchase columns from the player's facts.
    void ReadPurchases();
};

}  // namespace lanehop
