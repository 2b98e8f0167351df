// The red dot that says a feature has something waiting.
//
//     bubble.Add<NotifyEvent<WrapperLuckyWheel>>(kit::RedDot(bubble), Counts{&WrapperLuckyWheel::SpinsLeft});
#pragma once

#include <functional>
#include <vector>

#include "engine/scene/node.h"
#include "toolkit/context/game_data_center.h"
#include "toolkit/context/messenger.h"

namespace lanehop {

/// The dot shows while the counts add up to more than 0. They are taken again whenever T announces itself.
template <class T>
class NotifyEvent : public Component {
public:
    using Counts = std::vector<std::function<int(T&)>>;

    /// `noticeIcon` is any node but this component's own.
    NotifyEvent(Node& noticeIcon, Counts eventNotify) : noticeIcon_(noticeIcon), eventNotify_(std::move(eventNotify)) {}

private:
    void OnEnabled() override {
        Evaluate(GameDataCenter::Get<T>());
        Messenger::Subscribe<T>(Bind(&NotifyEvent::Evaluate));
    }

    void OnDisabled() override {
        Messenger::UnSubscribe<T>(Bind(&NotifyEvent::Evaluate));
        Evaluate(nullptr);
    }

    void Evaluate(T* feature) {
        int sum = 0;
        if (feature)
            for (const auto& count : eventNotify_) sum += count(*feature);
        if (noticeIcon_) noticeIcon_->SetActive(sum > 0);
    }

    Handle<Node> noticeIcon_;
    Counts eventNotify_;
};

}  // namespace lanehop
