/*
 * Treats the two packs as one offer by looking them up in GameDataCenter at each call, so the
 * group stores no state of its own. The conditions decide whether the popup may open,
 * ActionShowPopup picks a pack that is still there, and RemoveIfAllGone drops the group after the
 * last one. The banner rows carry the same end messages and purchase reasons as the popup.
 */
#include "shop/packs/women_day/women_day.h"

#include "common_ui/flow/flow_manager.h"
#include "common_ui/flow/queue_action_show.h"
#include "engine/base/random.h"
#include "sdk/facade/vocabulary.h"
#include "shop/packs/women_day/popup_women_day.h"

namespace lanehop {

bool WrapperGroupWomenPack::Unlock() { return GameContext::LevelCurrent() >= levelUnlockPack; }

bool WrapperGroupWomenPack::AllPackBought() {
    return !GameDataCenter::Get<WrapperWomenDay>() && !GameDataCenter::Get<WrapperWomenDayBonus>();
}

void WrapperGroupWomenPack::RemoveIfAllGone() {
    // The group is looked up first, so repeated calls from the bubble, the popup and the banners
    // do nothing once it is gone.
    if (GameDataCenter::Get<WrapperGroupWomenPack>() && AllPackBought())
        GameDataCenter::Remove<WrapperGroupWomenPack>();
}

std::vector<int> WrapperGroupWomenPack::LivePacks() {
    std::vector<int> live;
    if (GameDataCenter::Get<WrapperWomenDay>()) live.push_back(1);
    if (GameDataCenter::Get<WrapperWomenDayBonus>()) live.push_back(2);
    return live;
}

bool WrapperGroupWomenPack::ConditionStartLevelPopup() {
    return Unlock() && FlowManager::LevelComplete >= kLevelsBetweenStartPopups && !AllPackBought();
}

void WrapperGroupWomenPack::ActionShowPopup() {
    // Holds pack numbers, not positions: with only the bonus pack left it is {2}, and that 2 goes
    // on to the popup as its index.
    const std::vector<int> live = LivePacks();
    // Asked only after a condition held; a pack that ended since leaves nothing to show.
    if (live.empty()) return QueueActionShow::HandOver();
    const int index = Random().Pick(live);
    // The two lookups return unrelated pointer types; casting one to IPack lets the other convert
    // to it. LivePacks has just found the chosen pack, so the pointer is not null.
    const IPack* pack = index == 1 ? static_cast<const IPack*>(GameDataCenter::Get<WrapperWomenDay>())
                                   : GameDataCenter::Get<WrapperWomenDayBonus>();
    PopupWomenDay::Get().SetData(pack->GetPack(), index).SetOnBack(&QueueActionShow::HandOver).ShowPopup();
}

namespace {

/// A banner purchase: the pack stays on sale, its bubble goes, and the group with both packs gone.
template <class End>
void OnBannerClaim() {
    Messenger::Send<End>();
    WrapperGroupWomenPack::RemoveIfAllGone();
}

}  // namespace

std::vector<BannerKind> WomenDayBanners() {
    return {
        {.name = "BannerWomenDay",
         .wrapper = typeid(WrapperWomenDay),
         .why = Why_SourceSink::WomenDayPack,
         .title = "Women's Day",
         .tone = kit::Purple,
         .card = Rgb(0xE86BB4),
         .emblem = Sprite("packs/women_day"),
         .onClaim = &OnBannerClaim<EndEventWomenDay>},
        {.name = "BannerWomenDayBonus",
         .wrapper = typeid(WrapperWomenDayBonus),
         .why = Why_SourceSink::WomenDayBonusPack,
         .title = "Women's Day Bonus",
         .tone = kit::Red,
         .card = Rgb(0xB45BE0),
         .emblem = Sprite("packs/women_day_bonus"),
         .onClaim = &OnBannerClaim<EndEventWomenDayBonus>},
    };
}

}  // namespace lanehop
