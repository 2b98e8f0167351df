#include "ads/ads_manager.h"
#include "drive/subjects/subjects.h"
#include "platform/store.h"
#include "player/records/client_data.h"
#include "shop/super_vip/wrapper_super_vip.h"

namespace lanehop::drive {
namespace {

void StoreAnswer(Driver& driver, const Words& arguments) {
    using enum StoreScript::Answer;
    static const std::map<std::string, StoreScript::Answer, std::less<>> kAnswers = {
        {"ask", Ask}, {"buy", Buy}, {"cancel", Cancel}, {"fail", Fail}};
    const auto answer = kAnswers.find(arguments[0]);
    if (answer == kAnswers.end()) drive::Fail("the store answers ask, buy, cancel or fail, not {}", arguments[0]);
    driver.phone.storeScript.answer = answer->second;
    if (arguments.size() > 1) driver.phone.storeScript.delaySeconds = static_cast<float>(ToNumber(arguments[1]));
}

/// Null until start-up has made the feature.
Json SuperVip() {
    const auto* status = GameDataCenter::Get<WrapperSuperVIP>();
    return status ? Json(status->IsSuperVIP()) : Json();
}

Json SuperVipWins() {
    const auto* status = GameDataCenter::Get<WrapperSuperVIP>();
    return status ? Json(status->WinStreak()) : Json();
}

Json PendingPurchases() {
    Json products = Json::Array();
    for (const StorePurchase& purchase : IStore::Current().Pending()) products.Add(purchase.productId);
    return products;
}

}  // namespace

Subject ShopSubject() {
    return {
        .commands = {{"store-answer ANSWER [SECONDS]",
                      "how the stand-in store answers purchases: ask (its sheet), buy, cancel or fail; and how long "
                      "its answer takes. It holds across restarts",
                      StoreAnswer}},
        .state = {{"superVip", SuperVip},
                  {"superVipWins", SuperVipWins},
                  {"vipPoints", [] { return Json(ClientData::UserInfo().vipPoint); }},
                  {"removeAds", [] { return Json(AdsManager::IsRemoveAds()); }},
                  {"interstitialAllowed", [] { return Json(AdsManager::Instance().CanOpenInterstitial()); }},
                  {"pendingPurchases", PendingPurchases}},
    };
}

}  // namespace lanehop::drive
