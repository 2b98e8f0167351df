/*
 * Joins each season's packs to the message table, the purchase granters, the banner templates and
 * the home bubbles, with the pack's wrapper type as the common key. The season functions fill
 * entries of their own, and WireBannerTables then places the packs among the banners already
 * listed. That last step inserts at the front and sorts what it finds, so the other packs' lists
 * must be filled by then.
 */
#include "app/seasonal_pack_wiring.h"

#include "common_ui/store/iap_manager.h"
#include "home/bubbles/home_event_manager.h"
#include "net/session/v_client_manager.h"
#include "sdk/facade/vocabulary.h"
#include "shop/banners/banner_lists.h"
#include "shop/packs/lunar/e_lunar_bubble.h"
#include "shop/packs/lunar/lunar.h"
#include "shop/packs/new_year/e_bubble_new_year.h"
#include "shop/packs/new_year/new_year.h"
#include "shop/packs/pack_purchase.h"
#include "shop/packs/women_day/e_bubble_women_day.h"
#include "shop/packs/women_day/women_day.h"

namespace lanehop {
namespace {

using Types = BannerTables::Types;

/// The group of the carousel inside a level popup that the women's day packs make.
constexpr int kWomenDayPopupGroup = 1;

// Each kind gets two templates that differ in where the banner says it was opened from: one for
// the lists, one for the popups. Both are stored by wrapper type, so a second kind with the same
// wrapper would replace the first.
void WireTemplates(const std::vector<BannerKind>& kinds) {
    for (const BannerKind& kind : kinds) {
        BannerSO::Named(BannerSO::kLists).Banners[kind.wrapper] = BannerBase::Template(kind, BannerFrom::Home);
        BannerSO::Named(BannerSO::kPopups).Banners[kind.wrapper] =
            BannerBase::Template(kind, BannerFrom::PopupContinue);
    }
}

void WireWomenDay() {
    VClientManager::Instance().Register<SCWomenDay, SCWomenDayBonus>();
    // The granter is found by the detail of the purchase, so the pack and its bonus need one each,
    // every one bound to its own wrapper type.
    IAPManager::SetGranter(Why_SourceSink::WomenDayPack, &PackPurchase::Grant<WrapperWomenDay>);
    IAPManager::SetGranter(Why_SourceSink::WomenDayBonusPack, &PackPurchase::Grant<WrapperWomenDayBonus>);
    WireTemplates(WomenDayBanners());
    HomeBubbleScriptable& bubbles = HomeBubbleScriptable::Instance();
    bubbles.Bubbles[typeid(WrapperWomenDay)] = {EBubbleWomenDay::Template()};
    bubbles.Bubbles[typeid(WrapperWomenDayBonus)] = {EBubbleWomenDayBonus::Template()};
}

void WireLunar() {
    VClientManager::Instance().Register<SCLunar, SCLunarBonus>();
    IAPManager::SetGranter(Why_SourceSink::LunarPack, &PackPurchase::Grant<WrapperLunar>);
    IAPManager::SetGranter(Why_SourceSink::LunarBonusPack, &PackPurchase::Grant<WrapperLunarBonus>);
    WireTemplates(LunarBanners());
    HomeBubbleScriptable& bubbles = HomeBubbleScriptable::Instance();
    bubbles.Bubbles[typeid(WrapperLunar)] = {ELunarBubble::Template()};
    bubbles.Bubbles[typeid(WrapperLunarBonus)] = {ELunarBonusBubble::Template()};
}

// One pack with one message, and no banner templates; that is why it is missing from the types
// that WireBannerTables inserts.
void WireNewYear() {
    VClientManager::Instance().Register<SCNewYear>();
    IAPManager::SetGranter(Why_SourceSink::NewYearSale, &PackPurchase::Grant<WrapperNewYear>);
    HomeBubbleScriptable::Instance().Bubbles[typeid(WrapperNewYear)] = {EBubbleNewYear::Template()};
}

/// The women's day packs head the shop's list, and the lunar ones follow them there, as no list of their own is
/// given; the women's day packs also make a group of the carousel inside a level popup, among its others in order.
void WireBannerTables() {
    BannerTables& tables = BannerTables::Instance();
    const Types seasonal{typeid(WrapperWomenDay), typeid(WrapperWomenDayBonus), typeid(WrapperLunar),
                         typeid(WrapperLunarBonus)};
    // Inserting the range at the front keeps its own order: a list of A, B becomes women's day,
    // its bonus, lunar, its bonus, A, B.
    tables.outOfLevel.insert(tables.outOfLevel.begin(), seasonal.begin(), seasonal.end());

    // Taken out and added back in ascending order of number, so that the new group does not simply
    // come last. With groups 0, 2 and 3 present, the table is refilled as 0, 1, 2, 3. An existing
    // group 1 would be replaced.
    auto groups = std::move(tables.popupGroups);
    groups[kWomenDayPopupGroup] = [] { return Types{typeid(WrapperWomenDay), typeid(WrapperWomenDayBonus)}; };
    std::vector<int> numbers = groups.Keys();
    std::ranges::sort(numbers);
    // A container that has been moved from may still hold something, so it is emptied before the
    // refill.
    tables.popupGroups.clear();
    for (const int number : numbers) tables.popupGroups[number] = groups.at(number);
}

}  // namespace

void WireSeasonalPacks() {
    WireWomenDay();
    WireLunar();
    WireNewYear();
    WireBannerTables();
}

}  // namespace lanehop
