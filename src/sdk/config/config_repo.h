// The A/B service's last answer, kept in the pool. Safe on any thread.
#pragma once

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/base/ordered_map.h"
#include "engine/io/record.h"
#include "sdk/threads/v_concurrent_dict.h"

namespace lanehop {

struct ConfigResponse {
    std::optional<std::string> runningAbTesting;
    /// The keys of `configs` that belong to the running test.
    std::vector<std::string> abTestingFields;
    OrderedMap<std::string, bool> campaignMeta;
    OrderedMap<std::string, Json> configs;

    /// An object of the test's fields in order, with null for one that `configs` lacks.
    Json TestingConfigs() const;
    Json NonTestConfigs() const;
};
BOOST_DESCRIBE_STRUCT(ConfigResponse, (), (runningAbTesting, abTestingFields, campaignMeta, configs))

namespace VConfigRepo {

/// An answer and all that is made from it. A new answer replaces the whole, so nothing stale can outlive a fetch.
struct Answer {
    explicit Answer(ConfigResponse answered);

    const ConfigResponse response;
    const std::string abTestingString;
    VConcurrentDict<std::type_index, std::any> records;
};

std::shared_ptr<Answer> Current();
void Save(ConfigResponse response);

}  // namespace VConfigRepo

}  // namespace lanehop
