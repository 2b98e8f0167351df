/*
 * Holds the current answer behind a shared pointer, first filled from the pool or, when that has
 * none, from an empty ConfigResponse. Save writes the pool and then swaps the pointer, so a reader
 * that called Current earlier keeps its old Answer whole.
 */
#include "sdk/config/config_repo.h"

#include "sdk/storage/v_data_pool.h"
#include "sdk/threads/shared.h"

namespace lanehop {
namespace {

constexpr char kAnswerKey[] = "VESPAR_CONFIG_VER_2_";

std::string InvariantText(const Json& value) {
    if (value.IsNull()) return "";
    if (value.IsBool()) return value.AsBool() ? "True" : "False";
    if (value.IsString() || value.IsInteger()) return value.AsString();
    return value.IsNumber() ? fmt::to_string(value.AsDouble()) : value.Dump();
}

// With the fields a = 5, b = true and c, which `configs` lacks, the text is "a:5_b:True_c:",
// because a null becomes empty text.
std::string AssignmentText(const Json& testing) {
    std::vector<std::string> pairs;
    for (const auto& [key, value] : testing.Members()) pairs.push_back(key + ":" + InvariantText(value));
    return fmt::to_string(fmt::join(pairs, "_"));
}

struct Latest : Shared<std::shared_ptr<VConfigRepo::Answer>>, VSingleton<Latest> {
    Latest() {
        Set(std::make_shared<VConfigRepo::Answer>(VDataPool::Instance().GetOrSet(kAnswerKey, ConfigResponse{})));
    }
};

}  // namespace

Json ConfigResponse::TestingConfigs() const {
    Json testing = Json::Object();
    for (const std::string& field : abTestingFields)
        testing[field] = configs.contains(field) ? configs.at(field) : Json();
    return testing;
}

Json ConfigResponse::NonTestConfigs() const {
    Json others = ToJsonValue(configs);
    for (const std::string& field : abTestingFields) others.Erase(field);
    return others;
}

// The text is made from the member `response`, since the parameter has been moved from by then.
// This relies on `response` being declared before abTestingString, for members are initialised in
// the order of declaration.
VConfigRepo::Answer::Answer(ConfigResponse answered)
    : response(std::move(answered)), abTestingString(AssignmentText(response.TestingConfigs())) {}

std::shared_ptr<VConfigRepo::Answer> VConfigRepo::Current() { return Latest::Instance().Get(); }

void VConfigRepo::Save(ConfigResponse response) {
    // Comes first because the next line moves the response away.
    VDataPool::Instance().Save(kAnswerKey, response);
    Latest::Instance().Set(std::make_shared<Answer>(std::move(response)));
}

}  // namespace lanehop
