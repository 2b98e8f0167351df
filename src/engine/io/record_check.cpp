/*
 * Holds numbers, map keys and entry counts to a field's FieldLimits, throwing JsonError at the
 * first breach and returning silently otherwise.
 */
#include "engine/io/record_check.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>

namespace lanehop::detail {

void ThrowFault(std::string_view fault) { throw JsonError(std::string(fault)); }

void CheckNumber(const Json& raw, double value, const FieldLimits& limits) {
    if (!raw.IsNumber()) ThrowFault("expected a number, found " + raw.Dump().substr(0, 40));
    constexpr double kWidest = std::numeric_limits<int>::max();
    // The test is a negated <= so that NaN, for which <= is false, is rejected too; integers skip
    // this bound.
    if (!raw.IsInteger() && !(std::abs(value) <= kWidest)) ThrowFault(raw.Dump() + " is out of range");
    // Both bounds are inclusive: with a least of 0, 0 passes and -1 throws, unless anySign lifts
    // the lower bound.
    if (!limits.anySign && value < static_cast<double>(limits.least))
        ThrowFault(fmt::format("{} is below {}", raw.Dump(), limits.least));
    if (limits.most && value > static_cast<double>(*limits.most))
        ThrowFault(fmt::format("{} is above {}", raw.Dump(), *limits.most));
}

void CheckKey(std::string_view key, const FieldLimits& limits) {
    if (std::ranges::find(limits.keys, key) == limits.keys.end())
        ThrowFault(fmt::format("{} is not a known key", Json(key).Dump().substr(0, 40)));
}

void CheckCount(std::size_t entries, const FieldLimits& limits) {
    if (limits.mostItems && static_cast<std::int64_t>(entries) > *limits.mostItems)
        ThrowFault(fmt::format("{} entries are more than {}", entries, *limits.mostItems));
}

}  // namespace lanehop::detail
