// The black screen that covers the game from just before a partner's full-screen ad until the native ad that
// follows it is up, so that no frame of the game flashes between the two. It takes every tap and the back key while
// it stands; the phone's own ads draw above it, the game's popups below.
#pragma once

#include <memory>

#include "engine/input/input.h"
#include "engine/render/layer.h"
#include "toolkit/context/singleton.h"

namespace lanehop {

class QvxAdOverlay : public PersistentSingleton<QvxAdOverlay> {
public:
    /// Above the game's popups and loading screen, below the wait for a late ad and what the phone draws over the app.
    static constexpr int kOrder = LayerOrder::kPhoneScreen - 2;

    /// Showing when shown, or hiding when hidden, changes nothing.
    void Show();
    void Hide();
    bool IsShown() const;

private:
    void OnInstanceCreated() override;

    Node* canvas_ = nullptr;
    std::unique_ptr<Input::KeyGrab> keys_;
};

}  // namespace lanehop
