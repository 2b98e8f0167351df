// The interface that every screen of the game stands on.
//
//     SceneUi& layers = SceneUi::AddTo(root);
//     layers.ScreenLayer().Add<Hud>();
#pragma once

#include "engine/ui/node.h"
#include "toolkit/context/singleton.h"

namespace lanehop::inline KivVesparToolkit {

/// From the bottom up, the main canvas's column holds the screen, NotifyManager, PopupUIManager and UICollectEffect.
class SceneUi : public MMSingleton<SceneUi> {
public:
    /// Also makes the scene's pools.
    static SceneUi& AddTo(Node& sceneRoot) { return sceneRoot.AddChild("Interface").Add<SceneUi>(); }

    /// For the HUD or the home pages: under banners and popups.
    ui::Node& ScreenLayer() const { return *screenLayer_; }
    /// Over the popups and the highlight camera; only the toast and the loading screen lie higher.
    ui::Node& OverlayCanvas() const { return *overlayCanvas_; }

private:
    void OnCreated() override;

    ui::Node* screenLayer_ = nullptr;
    ui::Node* overlayCanvas_ = nullptr;
};

}  // namespace lanehop::inline KivVesparToolkit
