/*
 * Builds typed records from the current answer. Cached runs the creating function only when this
 * answer holds no record of the type yet, and that function calls Offer for each member to look up
 * its remote value.
 */
#include "sdk/config/vespar_config.h"

#include <boost/algorithm/string/predicate.hpp>

#include "sdk/config/config_repo.h"

namespace lanehop {
namespace {

const Json* FindIgnoringCase(const Json& object, std::string_view name) {
    // An exact key wins over an earlier one that differs in case; without one, the first match in
    // order is taken. The classic locale keeps the comparison independent of the device's
    // language.
    if (const Json* exact = object.Find(name)) return exact;
    for (const auto& [key, value] : object.Members())
        if (boost::iequals(key, name, std::locale::classic())) return &value;
    return nullptr;
}

}  // namespace

std::optional<std::string> VesparConfig::RunningAbTesting() {
    return VConfigRepo::Current()->response.runningAbTesting;
}
std::string VesparConfig::AbTestingString() { return VConfigRepo::Current()->abTestingString; }

std::any VesparConfig::Cached(std::type_index type, std::any (*create)(const Json&)) {
    const auto answer = VConfigRepo::Current();
    // The local pointer keeps the Answer alive while the record is copied out, even if a Save
    // replaces it meanwhile.
    return *answer->records.ComputeIfAbsent(type, [&] { return create(ToJsonValue(answer->response.configs)); }).second;
}

void VesparConfig::Offer(const Json& configs, std::string_view name, const std::function<void(const Json&)>& take) {
    try {
        if (const Json* value = FindIgnoringCase(configs, name)) take(*value);
    } catch (const JsonError& error) {
        Log::Error("The remote value {} is not usable ({}); its default holds.", name, error.what());
    }
}

}  // namespace lanehop
