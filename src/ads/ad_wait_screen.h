// What the game shows while a full-screen ad it asked for has not come up: that something is loading, and after a
// moment a close button. The close and the back key give up on the ad as its own watchdog would, so its reward rules
// hold: an interstitial given up on has failed, a rewarded ad given up on pays nothing.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/input/input.h"
#include "engine/render/layer.h"
#include "toolkit/context/singleton.h"

namespace lanehop {

class AdWaitScreen : public PersistentSingleton<AdWaitScreen> {
public:
    /// Above the black cover, below what the phone draws over the game: an ad that comes up hides it.
    static constexpr int kOrder = LayerOrder::kPhoneScreen - 1;
    /// A show that comes up in good time never shows the wait.
    static constexpr float kLoadingAfterSeconds = 1, kCloseAfterSeconds = 3;
    static constexpr const char* kCloseName = "AdWaitClose";

    /// Waits for one show: `pending` tells each frame whether it is still waiting, and `giveUp` ends it when the
    /// player closes the wait. The wait is forgotten once `pending` answers false.
    void Wait(std::function<bool()> pending, std::function<void()> giveUp);
    bool IsShown() const;

private:
    struct Waiting {
        std::function<bool()> pending;
        std::function<void()> giveUp;
    };

    void OnInstanceCreated() override;
    void OnUpdate() override;
    void GiveUp();

    Node* canvas_ = nullptr;
    Node* close_ = nullptr;
    std::vector<Waiting> waiting_;
    std::unique_ptr<Input::KeyGrab> keys_;
    float waited_ = 0;
};

}  // namespace lanehop
