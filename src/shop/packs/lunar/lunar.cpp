/*
 * Describes the two lunar banners as rows of data, each tying a wrapper type to its look, its
 * purchase reason and an action for the claim.
 */
#include "shop/packs/lunar/lunar.h"

#include "sdk/facade/vocabulary.h"
#include "toolkit/context/messenger.h"

namespace lanehop {

std::vector<BannerKind> LunarBanners() {
    // The claim only sends the end message. It does not remove the wrapper, unlike
    // PopupLunar::OnClaimed, which does both.
    return {
        {.name = "BannerLunar",
         .wrapper = typeid(WrapperLunar),
         .why = Why_SourceSink::LunarPack,
         .title = "Lunar New Year",
         .tone = kit::Red,
         .card = Rgb(0xE8453C),
         .emblem = Sprite("packs/lunar"),
         .onClaim = [] { Messenger::Send<EndEventLunar>(); }},
        {.name = "BannerLunarBonus",
         .wrapper = typeid(WrapperLunarBonus),
         .why = Why_SourceSink::LunarBonusPack,
         .title = "Lunar Bonus",
         .tone = kit::Orange,
         .card = Rgb(0xC9302C),
         .emblem = Sprite("packs/lunar_bonus"),
         .onClaim = [] { Messenger::Send<EndEventLunarBonus>(); }},
    };
}

}  // namespace lanehop
