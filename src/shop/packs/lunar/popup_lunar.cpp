#include "shop/packs/lunar/popup_lunar.h"

namespace lanehop {

PackPopupLook PopupLunar::Look() const {
    return {"Lunar New Year", kit::Red, Sprite("packs/lunar"),
            "Lanterns are lit for the new year: lucky gold and boosters for the road ahead!"};
}

PopupLunar::Pair PopupLunar::Packs() const {
    return {"packs/lunar", "packs/lunar_bonus", Why_SourceSink::LunarPack, Why_SourceSink::LunarBonusPack};
}

}  // namespace lanehop
