#include "drive/subjects/subjects.h"
#include "sdk/facade/vocabulary.h"
#include "shop/packs/booster_packs/booster_packs.h"
#include "shop/packs/companion/companion.h"
#include "shop/packs/revival/revival_packs.h"

namespace lanehop::drive {
namespace {

/// The packs sold inside levels, by the names that scripts give them.
struct LevelPack {
    std::string_view name;
    std::type_index wrapper;
    std::string_view why;
    /// Null while the pack is not registered.
    const PData* (*record)();
};

template <class W>
LevelPack Row(std::string_view name) {
    return {name, typeid(W), W::kWhy, []() -> const PData* {
                const W* pack = GameDataCenter::Get<W>();
                return pack && pack->data ? &*pack->data : nullptr;
            }};
}

const std::vector<LevelPack>& LevelPacks() {
    static const std::vector<LevelPack> packs = {
        Row<WrapperRevival>("Revival"), Row<WrapperRevival_2>("Revival2"), Row<WrapperRevival_3>("Revival3"),
        Row<WrapperBoosterPack1>("BoosterPack1"), Row<WrapperBoosterPack2>("BoosterPack2")};
    return packs;
}

/// Its record, or null while the server has not started it.
Json Companion() {
    const auto* companion = GameDataCenter::Get<WrapperCompanion>();
    return companion ? ToJsonValue(companion->data) : Json();
}

/// Those registered: each with its purchases, its limit and whether it is on sale.
Json OnSale() {
    Json packs = Json::Array();
    for (const LevelPack& row : LevelPacks()) {
        const IPack* pack = dynamic_cast<const IPack*>(GameDataCenter::Get(row.wrapper));
        const PData* record = row.record();
        if (!pack || !record) continue;
        packs.Add(Json::Object({{"name", row.name},
                                {"buy", record->buy},
                                {"limitedBuy", record->primaryPackData.limitedBuy},
                                {"unlocked", pack->Unlock()}}));
    }
    return packs;
}

/// Asks the store for the pack as its banner in a level's popup would; the store's sheet then asks the player.
void BuyPack(Driver&, const Words& arguments) {
    const auto row = std::ranges::find(LevelPacks(), arguments[0], &LevelPack::name);
    if (row == LevelPacks().end()) Fail("no pack is called {}", arguments[0]);
    const IPack* pack = dynamic_cast<const IPack*>(GameDataCenter::Get(row->wrapper));
    if (!pack) Fail("{} is not on sale", arguments[0]);
    PackPurchase::Buy(*pack, Where_SourceSink::ShopIAP, std::string(row->why), [] { IAPManager::ShowSuccess({}); });
}

}  // namespace

Subject LevelPacksSubject() {
    return {.commands = {{"buy-pack NAME", "buys a pack sold in levels (Revival, BoosterPack1...) as its banner would",
                          BuyPack}},
            .state = {{"companion", Companion}, {"levelPacks", OnSale}}};
}

}  // namespace lanehop::drive
