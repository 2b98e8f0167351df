// Remote configuration. A record's members are remote keys, and their initialisers the defaults:
//
//     struct LivesConfig : VesparConfig { int maxLives = 10; };
//     BOOST_DESCRIBE_STRUCT(LivesConfig, (), (maxLives))
//
//     int cap = VesparConfig::Instance<LivesConfig>().maxLives;
//
// The values are those of the A/B service's last answer, which is kept between runs.
#pragma once

#include <any>
#include <functional>
#include <optional>
#include <string>
#include <typeindex>

#include "engine/base/signal.h"
#include "engine/io/record.h"
#include "sdk/host/exec_state.h"

namespace lanehop {

class VesparConfig {
public:
    /// A copy of the present values. Keys match without regard to case when none matches exactly; a value that does
    /// not fit its member is logged and leaves the default. Safe on any thread.
    template <Record T>
    static T Instance() {
        return std::any_cast<T>(Cached(typeid(T), [](const Json& configs) -> std::any {
            T record{};
            ForEachField(record, [&]<class Field>(const char* name, Field& field) {
                Offer(configs, name, [&](const Json& value) {
                    Field converted = field;
                    PopulateFromValue(value, converted);
                    field = std::move(converted);
                });
            });
            return record;
        }));
    }

    /// The name of the test this player is in, if any.
    static std::optional<std::string> RunningAbTesting();
    /// The test's values, as "key:value_key:value".
    static std::string AbTestingString();

    /// How this run's fetch is going.
    static ExecState UpdateFromNet();
    /// Raised on the main thread after a successful fetch: whoever keeps a record reads it again.
    static Signal<>& OnUpdateFromNet();

    bool operator==(const VesparConfig&) const = default;

private:
    static std::any Cached(std::type_index type, std::any (*create)(const Json& configs));
    static void Offer(const Json& configs, std::string_view name, const std::function<void(const Json&)>& take);
};
BOOST_DESCRIBE_STRUCT(VesparConfig, (), ())

}  // namespace lanehop
