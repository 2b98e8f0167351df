#include "sdk/startup/advertising_id_step.h"

#include "platform/advertising_id.h"
#include "sdk/facts/attribution_facts.h"
#include "sdk/facts/player_info_repo.h"
#include "sdk/storage/v_data_pool.h"

namespace lanehop::VesparAdvertisingId {

Steps Init() {
    VDataPool& pool = VDataPool::Instance();
    std::string id = pool.GetOrSet<std::string>(kPoolKey, "");
    if (const std::optional<std::string> read = IAdvertisingId::Current().Read(); read && !read->empty()) {
        id = *read;
        pool.Save(kPoolKey, id);
        VPlayerInfoRepo::SelfDefine::AddProperty("advertisingId", id);
    }
    AttributionFacts facts = AttributionFacts::Current();
    facts.advertisingId = id;
    AttributionFacts::Set(std::move(facts));
    co_yield NextFrame();
}

}  // namespace lanehop::VesparAdvertisingId
