/*
 * Decides what the starter pack costs, when it may be shown and what its purchase does. The views
 * ask GetKeyPrice(), IsX2GoldPack() and SaleValue() for the offer, and the popup queue asks the
 * condition methods before ActionShowPopup(). A completed purchase comes to Grant(), which hands
 * out the rows, doubles the day's gold if that was offered, and tells the bubble to hide. Price
 * and doubling are worked out at each call from the account day, the level and the VIP points.
 */
#include "shop/packs/starter_pack/starter_pack.h"

#include <charconv>

#include "common_ui/flow/queue_action_show.h"
#include "core/game/game_manager.h"
#include "core/game/manager_cache_resource.h"
#include "player/records/client_data.h"
#include "sdk/facade/vocabulary.h"
#include "shop/packs/level_effects.h"
#include "shop/packs/pack_purchase_counter.h"
#include "shop/packs/starter_pack/popup_starter_pack.h"
#include "toolkit/context/messenger.h"

namespace lanehop {
namespace {

/// The account days and levels from which a first buyer sees the cheapest product, and the double gold.
constexpr int kCheapDayFirst = 3, kCheapDayLast = 4, kCheapFromLevel = 30;
// These lie within the cheap range above, so a first buyer offered double gold also gets the
// cheapest product. Day 3, or a level from 30 to 39 on other days than 4, gives the low price
// alone.
constexpr int kDoubleGoldDay = 4, kDoubleGoldFromLevel = 40;
/// The dollars of the full price against which the saving is told.
constexpr int kFullPriceDollars = 10;

/// A level being played has its win gold counted already: a purchase in it doubles that at once, unless the day
/// doubles it already.
void DoubleGoldDay() {
    // Read before the day is marked, because afterwards the answer would no longer tell whether it
    // had been doubled before.
    const bool doubledAlready = StarterPackManager::IsX2GoldDay();
    StarterPackManager::SetDayX2Gold();
    if (doubledAlready || GameContext::GameProcess() != GameProcess::InGame || !GameManager::Instance()) return;
    if (auto* cache = GameManager::Get<Manager_CacheResource>()) cache->GoldCollectCache *= 2;
}

}  // namespace

int WrapperStarterPack::AccountDay() {
    return WrapperTime::CurrentDay() - GameContext::WrapperLevel().Data().dayCreateAccount;
}

bool WrapperStarterPack::IsFirstBuyer() { return ClientData::UserInfo().vipPoint <= 0; }

// On day value 1 at level 12 the server's product is returned; on day value 3, or at level 30 on
// whatever day, it is "inapp_1_usd". Without data the server's product is an empty string.
std::string WrapperStarterPack::GetProductIDInFirstPurchase() const {
    const int day = AccountDay();
    if (day == kCheapDayFirst || day == kCheapDayLast || GameContext::LevelCurrent() >= kCheapFromLevel)
        return kFirstPurchaseProduct;
    return data ? data->primaryPackData.productId : "";
}

std::string WrapperStarterPack::GetKeyPrice() const {
    if (IsFirstBuyer()) return GetProductIDInFirstPurchase();
    return data ? data->primaryPackData.productId : "";
}

bool WrapperStarterPack::IsX2GoldPack() {
    if (!IsFirstBuyer()) return false;
    return AccountDay() == kDoubleGoldDay || GameContext::LevelCurrent() >= kDoubleGoldFromLevel;
}

// "inapp_8_usd" gives |8 - 10| * 100 / 10 = 20, and "inapp_1_usd" gives 90.
int WrapperStarterPack::SaleValue(const std::string& productId) {
    // "inapp_8_usd": the number between the first two underscores; anything else counts as none.
    const std::size_t first = productId.find('_');
    const std::size_t second = first == std::string::npos ? first : productId.find('_', first + 1);
    int dollars = 0;
    if (second != std::string::npos) {
        const auto [end, error] = std::from_chars(productId.data() + first + 1, productId.data() + second, dollars);
        // The number must fill the whole space between the underscores: "8x" stops early and
        // counts as 0, as does a value too large for an int.
        if (error != std::errc{} || end != productId.data() + second) dollars = 0;
    }
    return std::abs(dollars - kFullPriceDollars) * 100 / kFullPriceDollars;
}

bool WrapperStarterPack::Unlock() const { return WrapperPack::Unlock() && data && data->buy <= 0; }

bool WrapperStarterPack::ConditionStartLevelPopup() { return Unlock() && StarterPackManager::ConditionShowPopup(); }

void WrapperStarterPack::ActionShowPopup() {
    PopupStarterPack::Get().SetOnBack(&QueueActionShow::HandOver).ShowPopup();
}

// The message goes last, so that its receivers find the rows granted and the day marked. The
// doubling is read from the paid offer, because the day, level or VIP points may have changed
// since the player tapped.
void WrapperStarterPack::Grant(const PurchaseRequest& paid) {
    PackPurchase::Grant<WrapperStarterPack>(paid);
    if (PackPurchase::OfferOf(paid).doubleGold) DoubleGoldDay();
    Messenger::Send<EndStarterPack>();
}

BannerKind StarterPackBanner() {
    return {.name = "BannerStarterPack",
            .wrapper = typeid(WrapperStarterPack),
            .why = Why_SourceSink::StarterPack,
            .title = "Starter Pack",
            .tone = kit::Green,
            .card = Rgb(0x35B8A8),
            .emblem = Sprite("banners/starter"),
            .conditionLimited =
                [] {
                    // The banner's row outlives the pack, so each callback looks the pack up when
                    // asked. A pack no longer registered does not count as limited here, and has
                    // an empty product below.
                    const WrapperStarterPack* pack = GameDataCenter::Get<WrapperStarterPack>();
                    return pack && pack->data && pack->data->buy > 0;
                },
            .customProductID =
                [] {
                    const WrapperStarterPack* pack = GameDataCenter::Get<WrapperStarterPack>();
                    return pack ? pack->GetKeyPrice() : std::string();
                },
            .doubleGold = [] { return WrapperStarterPack::IsX2GoldPack(); }};
}

}  // namespace lanehop
