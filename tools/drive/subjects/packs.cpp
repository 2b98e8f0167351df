#include "drive/subjects/subjects.h"
#include "shop/packs/wrapper_pack.h"
#include "toolkit/context/game_data_center.h"
#include "toolkit/context/type_name.h"

namespace lanehop::drive {
namespace {

/// Every pack the server has put on sale in this run, oldest first.
Json Packs() {
    Json packs = Json::Array();
    for (const IPack* pack : GameDataCenter::All<IPack>()) {
        const PData* record = pack->PackRecord();
        if (!record) continue;
        packs.Add(
            Json::Object({{"name", TypeName(typeid(*pack))}, {"buy", record->buy}, {"endTime", record->endTime}}));
    }
    return packs;
}

}  // namespace

Subject PacksSubject() { return {.state = {{"packs", Packs}}}; }

}  // namespace lanehop::drive
