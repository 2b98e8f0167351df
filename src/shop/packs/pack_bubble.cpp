/*
 * Gives pack bubbles their common frame, tap and countdown. A derived bubble calls ShowWhileOnSale
 * when enabled and DetachCountdown when disabled; in between, DoCountTimer writes the time left.
 */
#include "shop/packs/pack_bubble.h"

#include "home/bubbles/bubble_frame.h"
#include "toolkit/kit/kit.h"
#include "toolkit/time/time_extension.h"
#include "toolkit/time/wrapper_time.h"

namespace lanehop {
namespace {}  // namespace

Node& PackBubble::BuildNode(Node& area, const PackBubbleLook& look) {
    ui::Node& bubble = BubbleFrame::Add(area, std::string(look.button) + "Bubble", look.clips);
    BubbleFrame::AddButton(bubble, look.button, look.picture, look.tone);
    BubbleFrame::AddCaption(bubble, look.caption);
    return bubble;
}

void PackBubble::OnCreated() {
    skeletonGraphic_ = GetNode().GetInChildren<Animator>();
    if (Node* caption = GetNode().Find("Caption")) textTime = caption->Get<ui::Text>();
    if (auto* button = GetNode().GetInChildren<ui::Button>()) button->OnClick.Add(Bind(&PackBubble::OnClick));
}

bool PackBubble::AttachCountdown(std::string key) {
    // Letting go of the old countdown first means that at most one is followed. If the new key is
    // unknown, none is.
    DetachCountdown();
    if (!WrapperTime::AddAction(key, Bind(&PackBubble::DoCountTimer))) return false;
    // The key is kept only after success, so DetachCountdown removes only what was added.
    countdown_ = std::move(key);
    return true;
}

void PackBubble::DetachCountdown() {
    if (countdown_.empty()) return;
    WrapperTime::RemoveAction(countdown_, Bind(&PackBubble::DoCountTimer));
    countdown_.clear();
}

bool PackBubble::ShowWhileOnSale(const IPack* pack, std::string key) {
    const PData* record = pack ? pack->PackRecord() : nullptr;
    // Attaching is tested last, so a missing or bought pack never registers a timer.
    if (!record || record->buy >= 1 || !AttachCountdown(std::move(key))) {
        GetNode().SetActive(false);
        return false;
    }
    return true;
}

void PackBubble::DoCountTimer(std::int64_t seconds) {
    if (seconds <= 0) {
        GetNode().SetActive(false);
        return;
    }
    if (textTime) textTime->SetText(TimeExtension::ToTime(seconds));
}

}  // namespace lanehop
