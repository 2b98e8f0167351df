// The threads on which the SDK waits for the network. Work there touches no Object, Callback or Random().
#pragma once

#include <chrono>
#include <functional>

namespace lanehop::Workers {

/// Runs `work` on a thread of its own. A failure ends it quietly. After Finish, nothing is run.
void Run(std::function<void()> work);

/// Whether no work is under way.
bool Idle();

/// Gives the work under way that long to end, then tells it to give up and waits until it has.
void Finish(std::chrono::milliseconds grace);
/// Whatever waits on a worker asks this every few milliseconds, and gives up once it is true.
bool GivingUp();

}  // namespace lanehop::Workers
