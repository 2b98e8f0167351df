// What is drawn over what. Cameras and screen canvases are drawn by rising order, cameras first among equals.
#pragma once

#include "engine/render/live_list.h"

namespace lanehop {

class Camera;
class DrawList;

namespace LayerOrder {
inline constexpr int kBoardCamera = -100;
inline constexpr int kMainCanvas = 0;
inline constexpr int kHighlightCamera = 100;
inline constexpr int kOverlayCanvas = 200;
inline constexpr int kLoading = 1000;
/// What the phone itself draws over the game, such as a full-screen ad.
inline constexpr int kPhoneScreen = 5000;
/// What the phone itself shows over the app, such as the consent form.
inline constexpr int kSystemDialog = 2000;
}  // namespace LayerOrder

enum class LayerSpace {
    Screen,      // a layer of its own, in screen pixels
    World,       // seen through each camera, and hidden by solid things in front of it
    WorldOnTop,  // seen through each camera, over everything else that it draws
};

/// A component that fills a draw list: a canvas, a sign on the ground, a cloud of particles.
/// Those in the world share a list for each space, and `order` sorts them within it.
class FlatLayer : public LiveListed<FlatLayer> {
public:
    LayerSpace space = LayerSpace::Screen;
    int order = 0;

    /// Called only when a frame is drawn, with the list's state at its defaults. `camera` is null on the screen.
    /// It must not destroy nodes at once or load scenes.
    virtual void Paint(DrawList& list, const Camera* camera) = 0;
};

}  // namespace lanehop
