// The SDK's start routine: its steps run one after another, the fetch of the remote configuration last.
#pragma once

#include "engine/base/signal.h"
#include "sdk/host/exec_state.h"

namespace lanehop {

class Steps;

namespace VesparMain {

/// Makes a step's routine (sequences/steps.h) when its turn comes. A step that fails does not hold up the others.
using IVInit = Callback<Steps()>;

/// Steps run in the order added, all ahead of the fetch. Add them before Vespar::Start.
void AddStep(IVInit step);

/// Begins the routine, unless it is running or has succeeded. Vespar::Start calls it.
void Init();

/// Safe on any thread. It ends as Succeed whether or not the fetch got an answer.
ExecState InitState();
inline bool InitComplete() { return InitState() == ExecState::Succeed; }
/// Raised once; whoever may come late also asks InitComplete.
Signal<>& OnInitComplete();

}  // namespace VesparMain

}  // namespace lanehop
