// The home scene's pages, side by side, and the way by which others reach the home display.
#pragma once

#include <map>
#include <set>
#include <vector>

#include "engine/base/signal.h"
#include "engine/render/camera.h"
#include "engine/ui/controls/scroll_view.h"
#include "home/screen/home_collect_resource.h"
#include "home/screen/home_ui.h"
#include "home/screen/ui_button_tab_behavior.h"
#include "toolkit/context/singleton.h"

namespace lanehop {

/// From left to right.
enum class HomePage { Shop, Leaderboard, Home };

/// The app fills it in. A page with no builder has no tab either, and the home page alone needs no tab bar.
struct HomePages {
    static HomePages& Instance() { return Immortal<HomePages>(); }

    /// Each is given a node the size of the screen. The street shows wherever it paints nothing.
    std::map<HomePage, Callback<void(ui::Node&)>> builders;
    /// The pages that paint all of the screen: while one fills the view, the street is not drawn.
    std::set<HomePage> opaque;
    /// The page the player has just turned to: the page's focus.
    Signal<HomePage> onShown;
};

/// Add it to a node that fills the screen layer.
class HomeTabManager : public MMSingleton<HomeTabManager> {
public:
    /// Of the strip along the bottom that the tabs cover.
    static constexpr float kTabBarHeight = 190;

    /// Does nothing for a page that is absent.
    void GoToScreen(HomePage page);
    /// Null for a page that is absent.
    Node* TabOf(HomePage page) const;

    HomeUI* Home = nullptr;
    lanehop::HomeCollectResource* HomeCollectResource = nullptr;
    /// The camera of the street behind the pages.
    Handle<Camera> street;

private:
    void OnCreated() override;
    void OnStarted() override;
    void OnLateUpdate() override;
    /// Rasterises the art of the pages beside home a little a frame, so that none costs a slow frame when it first
    /// slides in.
    Routine PrepareOtherPages();
    void BuildTabs();
    int IndexOf(HomePage page) const;
    void OnPageChanged(int index);

    ui::ScrollView* view_ = nullptr;
    std::vector<HomePage> pages_;
    std::vector<Handle<ui::Node>> pageNodes_;  // in the order of pages_
    std::vector<UIButtonTabBehavior*> listBTabs_;
};

}  // namespace lanehop
