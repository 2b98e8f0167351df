// What a locked vehicle carries: a frame clamped round its body, and a padlock on top.
#pragma once

#include "core/board/blocking.h"
#include "engine/anim/animator.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/pool.h"
#include "mechanics/obstacle/turn_counter.h"

namespace lanehop {

/// How high above the ground a vehicle of that size carries a lock or a key.
float LockHeight(int seats);

class Padlock : public Behavior_Base {
public:
    /// An open lock that stays shows itself open on its vehicle from then on.
    Padlock(int seats, bool lockStays) : seats_(seats), lockStays_(lockStays) {}

    /// Closes it in that colour, and turns the lock so that it stands upright on the screen.
    void Close(Color color);
    /// Rattles for half a second, also while it opens.
    void Shake();

    /// The lock itself, without the frame.
    Node& Lock() const { return *lock_; }

protected:
    void OnCreated() override;
    /// The frame springs off and the shackle lifts, over `seconds`.
    void Open(float seconds);

private:
    int seats_;
    bool lockStays_;
    Node* lock_ = nullptr;
    Animator* animator_ = nullptr;
    bool open_ = false;
};

/// A padlock with a keyhole.
class Behavior_LockKey : public Padlock {
public:
    explicit Behavior_LockKey(int seats) : Padlock(seats, true) {}
    static Prefab PrefabFor(int seats);
    /// The key lies along its own z, bit towards -z, and takes its colour from its MeshRenderer.
    static Prefab KeyPrefab();
    /// The colour of a level's pair of that number; they come round again.
    static Color PairColor(int index);

    void Open() { Padlock::Open(0.6f); }

    /// Where the key ends up; it has the world's axes.
    Node* jinKey = nullptr;

private:
    void OnCreated() override;
};

/// A padlock that shows its moves left.
class Behavior_LockNumber : public Padlock {
public:
    explicit Behavior_LockNumber(int seats) : Padlock(seats, false) {}
    static Prefab PrefabFor(int seats);
    static constexpr Color kBrass = Rgb(0xFFC61F);
    static constexpr float kOpenSeconds = 0.2f;

    void Open() { Padlock::Open(kOpenSeconds); }

    TurnCounter* textAmount = nullptr;

private:
    void OnCreated() override;
};

}  // namespace lanehop
