// The way back from a worker thread to the main thread.
#pragma once

#include "sdk/actions/follow_actions.h"

namespace lanehop {

/// Invoked on the main thread it runs at once; from any other it is queued. As a ChainOf, its TryInvoke waits for the
/// result and throws the failure, and gives nothing only while the main thread is not yet known.
class MainThreadAction : public ChainAction {
public:
    using ChainAction::ChainAction;

    void Invoke() override;
    std::exception_ptr Exception() const override;

protected:
    bool TryRun() override;

private:
    void RunQueued();

    Shared<std::exception_ptr> escaped_;
};

namespace VThreadService {

/// Takes the calling thread for the main thread, and from now on runs one queued action a frame.
void Init();

}  // namespace VThreadService

}  // namespace lanehop
