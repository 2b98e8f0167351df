#include "engine/input/input_lock.h"

#include "engine/base/immortal.h"
#include "engine/scene/scenes.h"

namespace lanehop {
namespace {

/// Locks of an earlier generation were ended by a scene load, and no longer count.
struct Locks : Object {
    Locks() {
        Scenes::OnLoading().Add(Bind([this] {
            ++generation;
            held = 0;
        }));
    }

    int generation = 0;
    int held = 0;
};

}  // namespace

InputLock::InputLock() : generation_(Immortal<Locks>().generation) { ++Immortal<Locks>().held; }

InputLock::~InputLock() {
    if (Locks& locks = Immortal<Locks>(); locks.generation == generation_) --locks.held;
}

bool InputLock::IsLocked() { return Immortal<Locks>().held > 0; }

}  // namespace lanehop
