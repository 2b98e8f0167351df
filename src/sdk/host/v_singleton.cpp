/*
 * Queues a destroy function for each singleton made and runs them in reverse, so an instance goes
 * before those its constructor used.
 */
#include "sdk/host/v_singleton.h"

#include <algorithm>

#include "sdk/threads/v_queue.h"

namespace lanehop::VSingletons {
namespace {

struct Destructors : VQueue<void (*)()> {};

}  // namespace

void Remember(void (*destroy)()) { Immortal<Destructors>().Enqueue(destroy); }

void DestroyAll() {
    const auto destructors = Immortal<Destructors>().Clear();
    std::for_each(destructors.rbegin(), destructors.rend(), [](auto destroy) { destroy(); });
}

}  // namespace lanehop::VSingletons
