// The parts a feature can play on the home screen.
#pragma once

namespace lanehop {

/// Channels of the messenger, on which a feature announces its bubble and the bubble's end:
/// Messenger::Subscribe(typeid(IBubble), Bind(&Home::OnBubble)) hears the feature as an Object*.
struct IBubble {};
struct IBubbleFinish {};

/// Where a feature's bubbles go: the left column, the right one, or the bar between them.
struct IBubbleLeft {};
struct IBubbleRight {};
struct IBubbleBar {};

/// A pack, which has no bubble when the home screen opens unless it is unlocked.
class IPackBubble : public IBubbleLeft {
public:
    virtual ~IPackBubble() = default;
    virtual bool Unlock() const = 0;
};

/// A feature that introduces itself once.
class ITutorialHome {
public:
    virtual ~ITutorialHome() = default;
    virtual bool ConditionTutorial() = 0;
    /// Ends by letting the popup queue go on.
    virtual void DoTutorial() = 0;
};

}  // namespace lanehop
