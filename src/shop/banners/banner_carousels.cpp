/*
 * Chooses which group of pack banners a carousel shows, builds its window and slides its pages.
 * Both random carousels turn a table of groups into types, keep the groups with a live pack, and
 * take the priority group or draw another. The slider reports page changes to
 * CarouselPages::SetUI, which records the page and restarts the countdown that AutoScroll runs
 * down. The window is opened only after the banners are in and the callback is set. The great-pack
 * carousel chooses nothing: it labels the pages and hides banners whose pack is gone.
 */
#include "shop/banners/banner_carousels.h"

#include "engine/base/random.h"
#include "toolkit/context/messenger.h"

namespace lanehop {
namespace {

constexpr float kBannerGap = 100;
constexpr float kArrowSize = 104;
constexpr Vec2 kPagePlate{150, 64};
constexpr float kPageFont = 40;
/// The slots in level popups are laid out for this width, and the banners there stand at this scale.
constexpr float kSlotDesignWidth = 1000, kInPopups = 0.9f;

using Types = BannerTables::Types;

/// The types of the registered banner packs that may be listed in a level, and are unlocked.
Types LiveInLevel() {
    // typeid of the dereferenced pointer gives the pack's own class, not IPackBanner, and that
    // class is the key the groups and templates use.
    Types live;
    for (IPackBanner* pack : GameDataCenter::All<IPackBanner>())
        if (pack->ShowInGame() && pack->Unlock()) live.emplace_back(typeid(*pack));
    return live;
}

OrderedMap<int, Types> ReadGroups(const OrderedMap<int, BannerTables::Group>& table) {
    OrderedMap<int, Types> groups;
    // The table holds functions, called here so that the groups are those of this moment. A number
    // without a function stays in the result with an empty list, and so can never be active.
    for (const auto& [number, group] : table) groups[number] = group ? group() : Types{};
    return groups;
}

/// The numbers, in the table's order, of the groups with a live pack.
std::vector<int> ActiveGroups(const OrderedMap<int, Types>& groups) {
    const Types live = LiveInLevel();
    std::vector<int> active;
    for (const auto& [number, types] : groups)
        if (std::ranges::any_of(types, [&](std::type_index type) { return std::ranges::count(live, type) > 0; }))
            active.push_back(number);
    return active;
}

/// One of `candidates` without those two, with the game's one source of chance; `fallback` when none is left.
int PickGroup(std::vector<int> candidates, int priority, int except, int fallback) {
    // Works on a copy, so the caller's list stays whole. Candidates 1, 2 and 3 with priority 2 and
    // except 1 leave 3 alone.
    std::erase_if(candidates, [&](int group) { return group == priority || group == except; });
    return candidates.empty() ? fallback : Random().Pick(candidates);
}

}  // namespace

// curTab counts from 0 but is stored from 1: curTab 1 of 3 shows "2/3" and sets curTabIndex to 2.
// AutoScroll compares that stored number with totalTab, so the two have to keep the same base.
void CarouselPages::SetUI(int curTab, int allTab) {
    if (currentTab) currentTab->SetText(fmt::format("{}/{}", curTab + 1, allTab));
    curTabIndex = curTab + 1;
    totalTab = allTab;
    timeResetAutoSlide = TimeResetAutoSlide;
}

Routine CarouselPages::AutoScroll(Handle<SliderExtension> slider, Handle<Object> owner, CarouselPages* pages,
                                  Callback<bool()> goOn) {
    // `pages` is a plain pointer into the owner, so the owner is checked after every wait before
    // the pages are touched. Without a page change the first slide comes 13 s after the start: 3 s
    // here, then ten steps of one second.
    co_await WaitSeconds(kFirstWait);
    if (!owner) co_return;
    pages->timeResetAutoSlide = TimeResetAutoSlide;
    // totalTab is filled through the slider's callback. A carousel that set none still has 0 here,
    // and the routine ends.
    if (pages->totalTab < 2) co_return;
    while (true) {
        co_await WaitSeconds(1);
        if (!owner || !slider || (goOn && !goOn())) co_return;
        pages->timeResetAutoSlide -= 1;
        // SetUI may have put the countdown back to 10 during the wait, which is how a page turned
        // by the player postpones the next slide.
        if (pages->timeResetAutoSlide > 0) continue;
        pages->timeResetAutoSlide = TimeResetAutoSlide;
        const bool right = pages->autoSlideDirection == AutoSlideDirection::Right;
        // At either end the direction turns and the step back is taken in the same go, so no turn
        // is lost: three pages run 1, 2, 3, 2, 1, 2. The page number itself changes only when the
        // slider reports back through SetUI.
        if (right && pages->curTabIndex < pages->totalTab) {
            slider->NextPack();
        } else if (right) {
            pages->autoSlideDirection = AutoSlideDirection::Left;
            slider->PreviousPack();
        } else if (pages->curTabIndex > 1) {
            slider->PreviousPack();
        } else {
            pages->autoSlideDirection = AutoSlideDirection::Right;
            slider->NextPack();
        }
    }
}

CarouselParts AddCarousel(ui::Node& parent, Vec2 window, float bannerScale) {
    CarouselParts parts;
    parts.view = &ui::AddNode(parent, "Carousel").Size(window);
    // Taller than the banners, for their ribbons; the neighbours wait outside it.
    ui::Node& frame = ui::AddNode(*parts.view, "Window").Size(window.x, window.y + 140).At(0, 40).Shown(false);
    // The mask cuts off what lies outside the window. The arrows and the page plate are therefore
    // added to the view, not to this frame.
    frame.Add<ui::Mask>();
    // Lowered by the 40 that the frame is raised, so the banners stay centred on the view. The
    // slider's contentPositionY has to match.
    parts.content = &ui::AddNode(frame, "Banners").Size(window).At(0, -40);
    parts.slider = &frame.Add<SliderExtension>(*parts.content);
    // The distance between banner centres: at a scale of 0.9 it is (1000 + 100) * 0.9 = 990.
    parts.slider->spacing = (BannerBase::kSize.x + kBannerGap) * bannerScale;
    parts.slider->contentPositionY = -40;
    parts.slider->AddArrows(*parts.view, window.x - 40);
    for (kit::PushButton* arrow : {parts.slider->leftArrow, parts.slider->rightArrow}) arrow->Size(kArrowSize);
    ui::Image& plate = kit::Plate(*parts.view, kPagePlate).Anchor(ui::Bottom).At(0, -10);
    parts.pageText = &kit::Label(plate, "1/1", kPageFont).Stretch({10, 4});
    return parts;
}

CarouselParts AddSlotCarousel(ui::Node& slot) {
    // The slot's width is read once, so it has to be final by now. A slot 800 wide scales the view
    // by 0.8, and a banner at 0.9 inside it appears at 0.72 of its full size.
    const float scale = slot.Width() / kSlotDesignWidth;
    CarouselParts parts = AddCarousel(slot, {kSlotDesignWidth, BannerBase::kSize.y * kInPopups}, kInPopups);
    parts.view->Scaled(scale).Dock(ui::Top);
    return parts;
}

RandomBannerController::Sorted RandomBannerController::SetSortedBanner() {
    const OrderedMap<int, Types> groups = ReadGroups(BannerTables::Instance().inLevelGroups);
    listGroupActive = ActiveGroups(groups);
    // The priority group wins whenever it is active, even if it equals exceptGroup. With no other
    // group to draw, the choice falls to group 0.
    randomIndexGroup = std::ranges::count(listGroupActive, priorityGroup) > 0
                           ? priorityGroup
                           : PickGroup(listGroupActive, priorityGroup, exceptGroup, 0);
    Sorted sorted;
    if (const Types* types = groups.Find(randomIndexGroup))
        for (const std::type_index type : *types) sorted[type] = nullptr;
    return sorted;
}

void RandomBannerController::OnCreated() {
    // Container() hands out parts_.content, so the parts have to exist before the base class sets
    // up its banners.
    parts_ = AddSlotCarousel(static_cast<ui::Node&>(GetNode()));
    BannerControllerBase::OnCreated();
    const bool paging = GetSortedBannerCount() >= 2;
    parts_.slider->BlockSlider(!paging);
    // The text's parent is the plate, so the plate and the number disappear together when there is
    // nothing to page through.
    parts_.pageText->GetNode().Parent()->SetActive(paging);
    pages_.currentTab = parts_.pageText;
    if (paging) parts_.slider->SetCallBack(Bind(&RandomBannerController::SetUI));
    parts_.Open();
    StartAutoScroll();
}

void RandomBannerController::UpdateBannerActive() {
    try {
        bool anyLive = false;
        for (const std::type_index type : sortedBanner.Keys()) {
            Handle<ui::Node>& banner = sortedBanner.at(type);
            Object* wrapper = GameDataCenter::Get(type);
            if (!wrapper) {
                if (banner) banner->SetActive(false);
                continue;
            }
            // A locked pack is passed over: it gets no banner and does not count as live.
            if (const auto* pack = dynamic_cast<IPackBanner*>(wrapper); pack && !pack->Unlock()) continue;
            if (!banner) SpawnBanner(type);
            anyLive = true;
        }
        if (anyLive) return;
        // The chosen group has nothing left to show. The view is hidden only once no other group
        // remains on the active list.
        std::erase(listGroupActive, randomIndexGroup);
        if (listGroupActive.empty()) parts_.view->SetActive(false);
    } catch (const std::exception& failure) {
        Log::Error("[RandomBannerController] {}", failure.what());
        throw;
    }
}

void RandomBannerController::StartAutoScroll() {
    // The old routine is stopped first, since two of them would both count down the same pages_.
    // It runs on the global host and not on this component, so OnDestroyed has to stop it.
    ieAutoScroll.Stop();
    ieAutoScroll = GlobalHost().StartRoutine(CarouselPages::AutoScroll(*parts_.slider, *this, &pages_, {}));
}

RandomBannerController* RandomBannerController::Of(const Node& banner) {
    if (auto* carousel = banner.GetInParents<RandomBannerController>()) return carousel;
    return TryInstance();
}

void RandomBannerPopup::OnCreated() {
    parts_ = AddSlotCarousel(static_cast<ui::Node&>(GetNode()));
    const OrderedMap<int, Types> groups = ReadGroups(BannerTables::Instance().popupGroups);
    listGroupActive = ActiveGroups(groups);
    randomIndexGroup = std::ranges::count(listGroupActive, priorityGroup) > 0
                           ? priorityGroup
                           : PickGroup(groups.Keys(), priorityGroup, exceptGroup, priorityGroup);

    const Types chosen = groups.Find(randomIndexGroup) ? groups.at(randomIndexGroup) : Types{};
    for (const std::type_index type : chosen) group_[type] = nullptr;
    const BannerSO& templates = BannerSO::Named(BannerSO::kPopups);
    const Types live = LiveInLevel();
    for (const std::type_index type : live) {
        if (!group_.contains(type) || !templates.Banners.contains(type)) continue;
        group_[type] = templates.Banners.at(type).Instantiate<ui::Node>(*parts_.content);
    }
    // The banners were made in the order of the live list; this puts them in the group's order.
    // Moving each to the front from last to first, C, then B, then A, leaves A, B, C.
    for (auto entry = chosen.rbegin(); entry != chosen.rend(); ++entry)
        if (const Handle<ui::Node>& banner = group_.at(*entry)) banner->SetAsFirstSibling();

    const bool paging = chosen.size() >= 2;
    parts_.slider->BlockSlider(!paging);
    parts_.pageText->GetNode().Parent()->SetActive(paging);
    pages_.currentTab = parts_.pageText;
    if (paging) parts_.slider->SetCallBack(Bind(&RandomBannerPopup::SetUI));
    parts_.Open();
}

void RandomBannerPopup::OnEnabled() {
    if (!AnyLive()) return GetNode().SetActive(false);
    // It ends while the popup is closed, and starts again with each opening.
    if (!autoScroll_.IsRunning())
        autoScroll_ = GlobalHost().StartRoutine(
            CarouselPages::AutoScroll(*parts_.slider, *this, &pages_, Bind([this] { return IsLive(); })));
}

bool RandomBannerPopup::AnyLive() const {
    // A banner counts when it was spawned, its pack is still registered and it has not been
    // hidden.
    return std::ranges::any_of(group_, [](const auto& entry) {
        return entry.second && GameDataCenter::Get(entry.first) && entry.second->IsActive();
    });
}

void RandomBannerPopup::CheckActive() {
    GetNode().SetActive(AnyLive());
    if (AnyLive()) parts_.slider->NextPack();
}

void GreatPackBannerController::OnStarted() {
    sliderExtension->SetCallBack(
        Bind([this](int index, int count) { currentTab->SetText(fmt::format("{}/{}", index + 1, count)); }));
    for (const auto& [type, banner] : Banners)
        if (banner)
            if (auto* place = banner->Get<SetBannerOpenFrom>()) place->SetFrom(BannerFrom::Home);
}

void GreatPackBannerController::OnEnabled() {
    for (const auto& [type, banner] : Banners) {
        if (GameDataCenter::Get(type)) continue;
        if (banner) banner->SetActive(false);
        // Sent after the banner is hidden, so the slider refreshes with that banner already off.
        // Nothing here switches a banner on again.
        Messenger::Send<SliderExtension::RefreshSlider>();
    }
}

}  // namespace lanehop
