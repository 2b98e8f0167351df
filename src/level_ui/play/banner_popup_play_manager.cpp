/*
 * Shows at most one event banner, creating it when first needed and keeping it in `banners_`, so
 * that later openings only switch it on and OnHide switches it off.
 */
#include "level_ui/play/banner_popup_play_manager.h"

#include "ads/ads_manager.h"
#include "engine/base/immortal.h"
#include "toolkit/context/game_data_center.h"

namespace lanehop {

OrderedMap<std::type_index, Prefab>& BannerPopupPlayManager::Bubbles() {
    struct Table : OrderedMap<std::type_index, Prefab> {};
    return Immortal<Table>();
}

bool BannerPopupPlayManager::OnShow() {
    if (!AdsManager::IsRemoveAds()) return false;
    for (const auto& entry : Bubbles()) {
        const std::type_index type = entry.first;
        const auto* event = dynamic_cast<const IBannerPopupPlay*>(GameDataCenter::Get(type));
        // Events whose data is absent or does not implement the interface are passed over. The
        // first that qualifies decides the result, even if it has no banner to show.
        if (!event) continue;
        // The right side of the assignment is evaluated first, so an Instantiate that throws
        // leaves no null entry behind.
        if (!banners_.contains(type) && event->IsBannerUnlock())
            Guarded("event banner", [&] { banners_[type] = &entry.second.Instantiate(GetNode()); });
        Node* const* banner = banners_.Find(type);
        if (banner) (*banner)->SetActive(true);
        return banner != nullptr;
    }
    return false;
}

void BannerPopupPlayManager::OnHide() {
    for (Node* banner : banners_.Values()) banner->SetActive(false);
}

}  // namespace lanehop
