// The lists of pack banners: which packs each one shows and in what order, the base that spawns their banners, and
// the list outside levels, on the shop page.
//
//     ui::AddColumn(page, 30).Named("PackBanners").GetNode().Add<MyBannerController>(BannerFrom::Shop);
#pragma once

#include <algorithm>
#include <typeindex>
#include <vector>

#include "shop/banners/banner_base.h"
#include "toolkit/context/game_data_center.h"
#include "toolkit/context/singleton.h"
#include "toolkit/context/type_name.h"

namespace lanehop {

/// Which flag of IPackBanner a list honours.
enum class BannerType { ShowOutGame = 0, ShowInGame = 1 };

/// Which packs each list and carousel shows, in their order. The app fills it in; a pack that is not in a list has no
/// banner there.
struct BannerTables {
    using Types = std::vector<std::type_index>;
    /// Read when a carousel is made, so that a group may change its order from one to the next.
    using Group = Callback<Types()>;

    static BannerTables& Instance() { return Immortal<BannerTables>(); }

    /// MyBannerController's, outside levels.
    Types outOfLevel;
    /// By number: those of the carousel in the level's popups (RandomBannerController)...
    OrderedMap<int, Group> inLevelGroups;
    /// ...and those of the carousel inside a level popup of its own (RandomBannerPopup).
    OrderedMap<int, Group> popupGroups;
};

/// T is the list's own class. It spawns the banners of the live packs when it is made, and checks them against the
/// registry each time it is enabled.
template <class T>
class BannerControllerBase : public MMSingleton<T> {
public:
    using Sorted = OrderedMap<std::type_index, Handle<ui::Node>>;

    explicit BannerControllerBase(lanehop::BannerFrom from) : BannerFrom(from) {}

    /// Banners spawned so far, hidden ones included.
    int GetSortedBannerCount() const {
        return static_cast<int>(
            std::ranges::count_if(sortedBanner, [](const auto& entry) { return static_cast<bool>(entry.second); }));
    }
    /// Spawns banners for packs that have come, hides those of packs that have gone.
    virtual void UpdateBannerActive() = 0;

    /// Written into every banner the list spawns when it is made.
    lanehop::BannerFrom BannerFrom;

protected:
    virtual BannerType bannerType() const { return BannerType::ShowOutGame; }
    /// The list's order, every value empty.
    virtual Sorted SetSortedBanner() = 0;
    /// Where the banners go.
    virtual ui::Node& Container() { return static_cast<ui::Node&>(this->GetNode()); }

    void OnCreated() override {
        sortedBanner = SetSortedBanner();
        bannerSo = &BannerSO::Named(BannerSO::kLists);
        const bool outOfLevel = bannerType() == BannerType::ShowOutGame;
        for (IPackBanner* pack : GameDataCenter::All<IPackBanner>()) {
            const std::type_index type = typeid(*pack);
            if (!sortedBanner.contains(type) || !pack->Unlock()) continue;
            if (outOfLevel ? !pack->ShowOutGame() : !pack->ShowInGame()) continue;
            if (!bannerSo->Banners.contains(type)) {
                Log::Error("[{}] No banner template for {}", TypeName(typeid(T)), TypeName(type));
                continue;
            }
            ui::Node& banner = bannerSo->Banners.at(type).template Instantiate<ui::Node>(Container());
            banner.Get<SetBannerOpenFrom>()->SetFrom(BannerFrom);
            sortedBanner[type] = banner;
        }
        // From the list's last entry to its first, each to the same place: they end there in the list's order. Out of
        // levels that place is after the container's own banner, when it has one beside the spawned ones.
        const auto entries = sortedBanner.Values();
        const int spawned =
            static_cast<int>(std::ranges::count_if(entries, [](const auto& entry) { return bool(entry); }));
        const int first = outOfLevel && Container().ChildCount() > spawned ? 1 : 0;
        for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry)
            if (*entry) (*entry)->SetSiblingIndex(first);
    }

    void OnEnabled() override { UpdateBannerActive(); }

    /// A banner for a pack that has come since, after all the others, in the template's own place.
    void SpawnBanner(std::type_index type) {
        if (!bannerSo->Banners.contains(type)) return Log::Error("[{}] No banner template", TypeName(typeid(T)));
        sortedBanner[type] = bannerSo->Banners.at(type).template Instantiate<ui::Node>(Container());
    }

    Sorted sortedBanner;
    BannerSO* bannerSo = nullptr;
};

/// The list outside levels: a banner for each live pack of BannerTables::outOfLevel, from the container's second
/// child on (the first is the shop's own banner).
class MyBannerController : public BannerControllerBase<MyBannerController> {
public:
    explicit MyBannerController(lanehop::BannerFrom from = lanehop::BannerFrom::Shop) : BannerControllerBase(from) {}

    /// A pack that has come gets a banner, with no test of its unlock; one that has gone loses its own for good.
    void UpdateBannerActive() override;

private:
    Sorted SetSortedBanner() override;
};

}  // namespace lanehop
