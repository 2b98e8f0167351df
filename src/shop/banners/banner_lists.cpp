/*
 * Keeps the list outside levels in step with the registry: a registered pack without a banner gets
 * one, and the banner of a pack that has gone is hidden.
 */
#include "shop/banners/banner_lists.h"

namespace lanehop {

MyBannerController::Sorted MyBannerController::SetSortedBanner() {
    Sorted sorted;
    for (const std::type_index type : BannerTables::Instance().outOfLevel) sorted[type] = nullptr;
    return sorted;
}

void MyBannerController::UpdateBannerActive() {
    for (const std::type_index type : sortedBanner.Keys()) {
        const bool registered = GameDataCenter::Get(type) != nullptr;
        Handle<ui::Node>& banner = sortedBanner.at(type);
        if (registered && !banner) SpawnBanner(type);
        // The entry stays filled, so a pack that returns does not get a second banner.
        if (!registered && banner) banner->SetActive(false);
    }
}

}  // namespace lanehop
