#include "drive/subjects/live.h"
#include "drive/subjects/subjects.h"
#include "shop/banners/slider_extension.h"
#include "shop/packs/seasonal_sale/christmas_sale.h"
#include "shop/packs/seasonal_sale/halloween.h"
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

template <class W>
void AddSale(Json& sales) {
    const W* sale = GameDataCenter::Get<W>();
    if (!sale || !sale->data) return;
    const auto& record = *sale->data;
    sales.Add(Json::Object(
        {{"name", TypeName(typeid(W))}, {"buy", record.buy}, {"buy2", record.buy2}, {"endTime", record.endTime}}));
}

/// The seasonal sales open in this run, with the purchases of each of their two packs.
Json Sales() {
    Json sales = Json::Array();
    AddSale<WrapperChristmasSale>(sales);
    AddSale<WrapperHalloween>(sales);
    return sales;
}

/// Each banner carousel on screen: the banner it shows, from 0, of how many.
Json Carousels() {
    Json carousels = Json::Array();
    for (const SliderExtension* slider : AllLive<SliderExtension>())
        if (slider->GetNode().IsActiveInScene())
            carousels.Add(Json::Object({{"index", slider->CurrentIndex()}, {"count", slider->Count()}}));
    return carousels;
}

}  // namespace

Subject PacksSubject() { return {.state = {{"packs", Packs}, {"sales", Sales}, {"carousels", Carousels}}}; }

}  // namespace lanehop::drive
