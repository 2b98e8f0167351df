/*
 * Builds the table of class banners on the first call and returns the same one from then on. Each
 * row passes through ClassBanner, which adds what the family shares, so a row holds only what sets
 * one class apart.
 */
#include "shop/packs/class_packs/class_banners.h"

#include "sdk/facade/vocabulary.h"
#include "shop/packs/class_packs/class_packs.h"
#include "toolkit/context/messenger.h"

namespace lanehop {
namespace {

BannerKind ClassBanner(std::type_index wrapper, std::string name, std::string why, std::string title, kit::Tone tone,
                       Color card, const char* emblem) {
    // Being unlimited makes BannerBase::Withdraw return before it touches the registry, so the
    // wrapper and its banner outlast a purchase.
    return {.name = std::move(name),
            .wrapper = wrapper,
            .why = std::move(why),
            .title = std::move(title),
            .tone = tone,
            .card = card,
            .emblem = Sprite(emblem),
            .unlimited = true,
            .onClaim = [] { Messenger::Send<PackClassExtension::BuyPack>(); }};
}

}  // namespace

const std::vector<BannerKind>& ClassBanners() {
    using namespace Why_SourceSink;
    // Local to the function, so sprites are looked up on first use and not while globals are being
    // set up. The third column uses the same constants as PackClassExtension::SetGranters: a new
    // class needs a row here, a granter there and a place in the Classes list.
    static const std::vector<BannerKind> banners{
        // clang-format off
        ClassBanner(typeid(WrapperEconomyClass),   "BannerEconomyClass",   EconomyClassPack,   "Economy Class",   kit::Green,  Rgb(0x5CCB6B), "banners/economy"),
        ClassBanner(typeid(WrapperReclinerClass),  "BannerReclinerClass",  ReclinerClassPack,  "Recliner Class",  kit::Blue,   Rgb(0x4AA8F6), "banners/recliner"),
        ClassBanner(typeid(WrapperSleeperClass),   "BannerSleeperClass",   SleeperClassPack,   "Sleeper Class",   kit::Purple, Rgb(0x9068E8), "banners/sleeper"),
        ClassBanner(typeid(WrapperDeluxeClass),    "BannerDeluxeClass",    DeluxeClassPack,    "Deluxe Class",    kit::Orange, Rgb(0x2EC2B6), "banners/deluxe"),
        ClassBanner(typeid(WrapperVipClass),       "BannerVipClass",       VipClassPack,       "VIP Class",       kit::Red,    Rgb(0xF0536C), "banners/vip"),
        ClassBanner(typeid(WrapperPresidentClass), "BannerPresidentClass", PresidentClassPack, "President Class", kit::Orange, Rgb(0x3D4270), "banners/president"),
        // clang-format on
    };
    return banners;
}

}  // namespace lanehop
