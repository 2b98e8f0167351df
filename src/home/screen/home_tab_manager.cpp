#include "home/screen/home_tab_manager.h"

#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "home/bubbles/home_event_manager.h"

namespace lanehop {
namespace {

constexpr struct {
    const char* name;
    Icon icon;
} kLooks[] = {{"Shop", Icon::Shop}, {"Leaderboard", Icon::Trophy}, {"Home", Icon::Home}};  // by HomePage

const auto& LookOf(HomePage page) { return kLooks[static_cast<int>(page)]; }

/// Home's own first frames come first.
constexpr float kPrepareAfterSeconds = 1;
/// Their pictures are rasterised on workers; drawing them into nothing costs the frame well under a millisecond.
constexpr std::size_t kElementsPreparedAFrame = 4;

}  // namespace

void HomeTabManager::OnCreated() {
    const auto& builders = HomePages::Instance().builders;
    for (const auto& [page, build] : builders) pages_.push_back(page);
    pages_.push_back(HomePage::Home);

    // The pages are as wide as the screen, so that one slides all the way out as the next comes in, and each lays
    // out its interface in the column in its middle.
    view_ = &ui::AddScrollView(GetNode(), ui::ScrollView::Direction::Horizontal).Stretch().Paged();
    ui::Bleed(view_->GetNode());
    view_->SetInteractable(!builders.empty());
    const auto addPage = [this](HomePage page) -> ui::Node& {
        ui::Node& node =
            ui::AddNode(view_->Content(), fmt::format("{}Page", LookOf(page).name)).Size(view_->GetNode().GetSize());
        pageNodes_.emplace_back(&node);
        return ui::AddPortraitColumn(node);
    };
    for (const auto& [page, build] : builders) build(addPage(page));

    ui::Node& home = addPage(HomePage::Home);
    Home = &ui::AddWidget<HomeUI>(home, "HomeUI").Stretch({0, 0, 0, builders.empty() ? 0 : kTabBarHeight});
    HomeCollectResource = &Home->GetNode().Add<lanehop::HomeCollectResource>();
    ui::AddWidget<HomeEventManager>(Home->FadingGroup(), "Bubbles").Stretch();

    ui::UpdateLayouts();
    view_->GoToPage(IndexOf(HomePage::Home), false);
    if (!builders.empty()) BuildTabs();
}

void HomeTabManager::BuildTabs() {
    ui::Node& bar = ui::AddNode(GetNode(), "Tabs").Dock(ui::Bottom).Size(0, kTabBarHeight).StretchX();
    const float share = 1.f / std::ssize(pages_);
    for (const HomePage page : pages_) {
        const auto& look = LookOf(page);
        auto& tab =
            ui::AddWidget<UIButtonTabBehavior>(bar, look.name, look.icon, Bind([this, page] { GoToScreen(page); }));
        tab.GetNode().SetAnchors({share * IndexOf(page), 0}, {share * (IndexOf(page) + 1), 1});
        tab.GetNode().SetOffsets(Vec2(0), Vec2(0));
        listBTabs_.push_back(&tab);
    }
    view_->OnPageChanged.Add(Bind(&HomeTabManager::OnPageChanged));
    OnPageChanged(view_->Page());
}

void HomeTabManager::GoToScreen(HomePage page) {
    if (const int index = IndexOf(page); index < std::ssize(pages_)) view_->GoToPage(index);
}

Node* HomeTabManager::TabOf(HomePage page) const {
    const int index = IndexOf(page);
    return index < std::ssize(listBTabs_) ? &listBTabs_[index]->GetNode() : nullptr;
}

int HomeTabManager::IndexOf(HomePage page) const {
    return static_cast<int>(std::ranges::find(pages_, page) - pages_.begin());
}

void HomeTabManager::OnStarted() { StartRoutine(PrepareOtherPages()); }

Routine HomeTabManager::PrepareOtherPages() {
    co_await WaitSeconds(kPrepareAfterSeconds);
    // Again and again, so that art which the atlas let go while the pages were out of sight, or which a page gained
    // since, is ready before the player turns to it.
    for (;;) {
        for (std::size_t index = 0; index < pageNodes_.size(); ++index) {
            if (pages_[index] == HomePage::Home || !pageNodes_[index]) continue;
            const std::vector<Handle<ui::Element>> elements = ui::ElementsOf(*pageNodes_[index]);
            for (std::size_t first = 0; first < elements.size(); first += kElementsPreparedAFrame) {
                ui::PrepareArt(
                    std::span(elements).subspan(first, std::min(kElementsPreparedAFrame, elements.size() - first)), 1,
                    true);
                co_await NextFrame();
            }
        }
        co_await WaitSeconds(ui::kPrepareAgainSeconds);
    }
}

void HomeTabManager::OnLateUpdate() {
    if (!street) return;
    const float at = view_->PagePosition();
    const auto opaque = [&](int index) {
        return index >= 0 && index < std::ssize(pages_) && HomePages::Instance().opaque.contains(pages_[index]);
    };
    // Between two pages, the left one has slid this far off the screen, and the right one fills the rest.
    const int left = static_cast<int>(std::floor(at)), right = static_cast<int>(std::ceil(at));
    const float edge = (1 - (at - static_cast<float>(left))) * Screen::Size().x;
    const bool leftCovers = opaque(left), rightCovers = opaque(right);
    street->drawn = !(leftCovers && rightCovers);
    street->seen.reset();
    if (leftCovers != rightCovers)
        street->seen = leftCovers ? Rect{{edge, 0}, Screen::Size()} : Rect{{0, 0}, {edge, Screen::Size().y}};
}

void HomeTabManager::OnPageChanged(int index) {
    for (int i = 0; i < std::ssize(listBTabs_); ++i) listBTabs_[i]->OnChange(i == index);
    if (index >= 0 && index < std::ssize(pages_)) HomePages::Instance().onShown(pages_[index]);
}

}  // namespace lanehop
