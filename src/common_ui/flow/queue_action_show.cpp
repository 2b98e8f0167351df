/*
 * Builds the scene's list of popup actions at the start, plays the registered animations, and then
 * runs the actions one at a time. Nothing here watches for a popup to close: each action has to
 * call HandOver, which schedules the next. A second call for the same action would set off two.
 */
#include "common_ui/flow/queue_action_show.h"

#include "common_ui/flow/flow_manager.h"
#include "engine/input/input_lock.h"
#include "player/config/game_context.h"

namespace lanehop {
namespace {

constexpr float kHomeDelay = 1.5f, kBubbleGap = 0.2f, kAfterBubbles = 2;
constexpr int kHandOverFrames = 3;

}  // namespace

void QueueActionShow::OnStarted() {
    const bool atHome = GameContext::GameProcess() == GameProcess::OutGame;
    const FlowManager::Actions actions = !atHome ? FlowManager::StartLevelFlow()
                                         : FlowManager::HomeOpenFrom == HomeOpenFrom::Login
                                             ? FlowManager::LoginFlow()
                                             : FlowManager::BackHomeFlow();
    popupActions_.assign(actions.begin(), actions.end());
    StartRoutine(ShowSequence(atHome));
}

Routine QueueActionShow::ShowSequence(bool atHome) {
    if (atHome) co_await WaitSeconds(kHomeDelay);
    if (adventureActions_) {
        co_await adventureActions_();
    } else {
        // Lets bubbles that register in the scene's first frame do so before their list is read.
        co_await NextFrame();
    }
    if (!bubbleActions_.empty()) {
        const InputLock inputOff;
        for (; !bubbleActions_.empty(); bubbleActions_.pop_front()) {
            // Not awaited, so the animations may overlap: three bubbles start at 0, 0.2 and 0.4
            // seconds, and input stays locked until 2.6.
            StartRoutine(bubbleActions_.front()());
            co_await WaitSeconds(kBubbleGap);
        }
        co_await WaitSeconds(kAfterBubbles);
    }
    DequeuePopup();
}

void QueueActionShow::DequeuePopup() {
    // A feature that has ended since the flow was built would never hand over.
    std::erase_if(popupActions_, [](const Action& action) { return !action; });
    finished_ = popupActions_.empty();
    if (finished_) return;
    After(WaitFrames(kHandOverFrames), [this] {
        // Abandon may have emptied the queue during the three frames. The test of `next` below
        // likewise covers a feature that ended in them.
        if (popupActions_.empty()) return;
        const Action next = popupActions_.front();
        popupActions_.pop_front();
        next ? next() : DequeuePopup();
    });
}

void QueueActionShow::Abandon() {
    popupActions_.clear();
    finished_ = true;
}

void QueueActionShow::HandOver() {
    if (QueueActionShow* queue = TryInstance()) queue->DequeuePopup();
}

}  // namespace lanehop
