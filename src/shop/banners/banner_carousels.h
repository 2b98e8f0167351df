// The carousels of pack banners: one group of related packs at a time, a page each, sliding by themselves.
//
//     // In a level popup's slot for packs: its group of choice, and the place of the banners it spawns.
//     slot.Add<RandomBannerController>(BannerFrom::PopupContinue, 2);
#pragma once

#include <optional>

#include "shop/banners/banner_lists.h"
#include "shop/banners/slider_extension.h"

namespace lanehop {

/// The page text and the slide by itself that the carousels share.
class CarouselPages {
public:
    enum class AutoSlideDirection { Right = 0, Left = 1 };
    /// Seconds of no page change before the carousel moves on.
    static constexpr float TimeResetAutoSlide = 10;
    /// Before the first countdown begins.
    static constexpr float kFirstWait = 3;

    /// After each page change, by the player or by itself: "2/3", and the countdown starts again.
    void SetUI(int curTab, int allTab);
    /// Runs back and forth between the first page and the last, one page every 10 s without a change, for as long
    /// as `goOn` holds. It ends at once with a single page.
    static Routine AutoScroll(Handle<SliderExtension> slider, Handle<Object> owner, CarouselPages* pages,
                              Callback<bool()> goOn);

    ui::Text* currentTab = nullptr;
    int curTabIndex = 0;  // from 1
    int totalTab = 0;
    float timeResetAutoSlide = 0;
    AutoSlideDirection autoSlideDirection = AutoSlideDirection::Right;
};

/// The window, content, arrows and page text of a carousel of banners at that scale. The window stays shut until
/// the banners are in, since a carousel that opens with none hides itself.
struct CarouselParts {
    SliderExtension* slider = nullptr;
    ui::Node* view = nullptr;     // all that shows: hidden when no banner is live
    ui::Node* content = nullptr;  // the banners
    ui::Text* pageText = nullptr;

    void Open() const { slider->GetNode().SetActive(true); }
};
CarouselParts AddCarousel(ui::Node& parent, Vec2 window, float bannerScale);
/// The same filling the width of a level popup's slot, from its top.
CarouselParts AddSlotCarousel(ui::Node& slot);

/// The carousel in the level's popups. It shows one group of BannerTables::inLevelGroups, chosen when it is made:
/// `priorityGroup` when one of its packs is live, else another live group at random, never `exceptGroup`.
class RandomBannerController : public BannerControllerBase<RandomBannerController> {
public:
    RandomBannerController(lanehop::BannerFrom from, int priorityGroup, int exceptGroup = -1)
        : BannerControllerBase(from), priorityGroup(priorityGroup), exceptGroup(exceptGroup) {}

    void UpdateBannerActive() override;
    /// A new slide by itself, held until StopAutoScroll.
    void StartAutoScroll();
    void StopAutoScroll() { ieAutoScroll.Stop(); }
    /// The carousel that holds this banner, or else the newest one.
    static RandomBannerController* Of(const Node& banner);

    int RandomIndexGroup() const { return randomIndexGroup; }
    const std::vector<int>& ListGroupActive() const { return listGroupActive; }
    const CarouselPages& Pages() const { return pages_; }

    int priorityGroup;
    int exceptGroup;

private:
    BannerType bannerType() const override { return BannerType::ShowInGame; }
    Sorted SetSortedBanner() override;
    ui::Node& Container() override { return *parts_.content; }
    void OnCreated() override;
    void OnDestroyed() override { StopAutoScroll(); }
    void SetUI(int curTab, int allTab) { pages_.SetUI(curTab, allTab); }

    CarouselParts parts_;
    CarouselPages pages_;
    std::vector<int> listGroupActive;
    int randomIndexGroup = 0;
    RoutineHandle ieAutoScroll;
};

/// The carousel inside a level popup of its own, over BannerTables::popupGroups and the templates of
/// BannerSO::kPopups, which carry their own place. Enabled with no live banner, it hides its node.
class RandomBannerPopup : public MMSingleton<RandomBannerPopup> {
public:
    explicit RandomBannerPopup(int priorityGroup = 0, int exceptGroup = -1)
        : priorityGroup(priorityGroup), exceptGroup(exceptGroup) {}

    /// Shows the carousel only when one of its banners is live, and then moves to the next page.
    void CheckActive();
    bool IsShown() const { return GetNode().IsActive(); }
    int RandomIndexGroup() const { return randomIndexGroup; }

    int priorityGroup;
    int exceptGroup;

private:
    void OnCreated() override;
    void OnEnabled() override;
    bool AnyLive() const;
    void SetUI(int curTab, int allTab) { pages_.SetUI(curTab, allTab); }

    CarouselParts parts_;
    CarouselPages pages_;
    std::vector<int> listGroupActive;
    int randomIndexGroup = 0;
    OrderedMap<std::type_index, Handle<ui::Node>> group_;
    RoutineHandle autoScroll_;
};

/// The carousel of the class packs inside the great-pack popup: its banners are placed with the popup, and only
/// hidden here, for good, while their pack is not there.
class GreatPackBannerController : public Component {
public:
    GreatPackBannerController(SliderExtension& slider, ui::Text& currentTab)
        : sliderExtension(&slider), currentTab(&currentTab) {}

    /// The banners, by their pack's wrapper.
    OrderedMap<std::type_index, Handle<ui::Node>> Banners;
    SliderExtension* sliderExtension;
    ui::Text* currentTab;

private:
    void OnEnabled() override;
    void OnStarted() override;
};

}  // namespace lanehop
