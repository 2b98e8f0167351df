/*
 * Pairs a vehicle that carries a key with one that is locked, and opens the lock once the first
 * has moved. `Load` places the pairs and then joins the move cycle through `Guard`. A vehicle
 * counts as locked for as long as a pair in `pairs_` names it, and the pair goes near the end of
 * `CoAnimOpen`. `OnLocked` and `OnUnlocked` are the steps in which the kinds of lock differ.
 */
#include "mechanics/locks/manager_bus_key.h"

#include "core/vehicle/behavior_bus.h"
#include "mechanics/locks/padlock.h"

namespace lanehop {
namespace {

using namespace Obstacle;

/// On its vehicle a key lies level and points ahead.
constexpr Vec3 kCarriedEuler{-180, 90, -90};
constexpr float kCarriedScale = 0.9f;
/// Where it is held up for the player to see, in the world.
constexpr Vec3 kShowPosition{0, 5, -3}, kShowEuler{0, -180, 0};
constexpr float kShowScale = 3, kShowSeconds = 1;
constexpr Vec3 kPointingDown{-90, 0, 0}, kTurnedInLock{-90, 0, 90};
constexpr float kFlightSeconds = 0.5f, kBeatSeconds = 0.1f, kFallAwaySeconds = 0.5f;
constexpr float kHoverHeight = 1, kWindUpHeight = 0.4f;
constexpr float kRevealDelay = 0.5f;

// Starts three tweens side by side and returns the wait for them; the caller has to await it
// before the next flight.
Wait Fly(Node& key, Vec3 position, Vec3 euler, float scale) {
    Tween::Move(key, position, kFlightSeconds);
    Tween::Rotate(key, euler, kFlightSeconds);
    Tween::Scale(key, scale, kFlightSeconds);
    return WaitSeconds(kFlightSeconds);
}

}  // namespace

void Manager_BusKey::Load() {
    pairs_.clear();
    for (const auto& [keyId, lockedId] : Level().levelData.IntMap(Key())) {
        Behavior_Bus *keyBus = Level().FindByLocalId(keyId), *lockedBus = Level().FindByLocalId(lockedId);
        // A pair with either vehicle missing is skipped, so no vehicle is locked without a key.
        if (keyBus && lockedBus) PlacePair(*keyBus, *lockedBus);
    }
    Guard();
}

void Manager_BusKey::PlacePair(Behavior_Bus& keyBus, Behavior_Bus& lockedBus) {
    // The index of the pair about to be added picks the colour, which its key and lock share.
    const Color color = Behavior_LockKey::PairColor(static_cast<int>(pairs_.size()));
    auto& lock = Spawn<Behavior_LockKey>(Behavior_LockKey::PrefabFor(lockedBus.Data.weight), lockedBus.GetNode());
    lock.Close(color);

    Node& key = Spawn(Behavior_LockKey::KeyPrefab(), keyBus.GetNode());
    key.Get<MeshRenderer>()->material.paint = color;
    key.SetLocalPosition({0, 0, -LockHeight(keyBus.Data.weight)});
    key.SetLocalEuler(kCarriedEuler);
    key.SetLocalScale(kCarriedScale);

    pairs_.push_back({&keyBus, &lockedBus, &key, &lock});
    // Comes after the key's pose is set, because `OnLocked` may convert that pose to another
    // parent.
    OnLocked(keyBus, key, lockedBus);
    for (Behavior_Bus* bus : {&keyBus, &lockedBus}) bus->Model.Arrow->SetActive(false);
}

void Manager_BusKey::OnLocked(Behavior_Bus& keyBus, Node& key, Behavior_Bus&) {
    // The key shakes with the model, whose uneven scale it has to undo along its own axes.
    Node& model = *keyBus.Model.ModelCar;
    key.SetParent(model, Keep::LocalPose);
    // Keeping the local pose leaves the numbers as they were, so the model's scale is divided out
    // here. With a model scale of (1, 2, 1), a y of 0.4 becomes 0.2.
    key.SetLocalPosition(key.LocalPosition() / model.LocalScale());
    // The inverse rotation gives the model's scale along the key's own axes, and `abs` drops the
    // signs it brings. An axis of the key along a model axis scaled by 2 gets 0.9 / 2 = 0.45. This
    // is exact because `kCarriedEuler` turns by right angles.
    key.SetLocalScale(kCarriedScale / glm::abs(glm::inverse(key.LocalRotation()) * model.LocalScale()));
}

bool Manager_BusKey::IsLocked(const Behavior_Bus& bus) const {
    // A vehicle that two keys name stays locked until both pairs are gone.
    return std::ranges::count(pairs_, &bus, &Pair::lockedBus) > 0;
}

OrderedMap<Node*, Behavior_Bus*> Manager_BusKey::LockedBusByKeys() const {
    OrderedMap<Node*, Behavior_Bus*> lockedByKey;
    for (const Pair& pair : pairs_) lockedByKey[pair.key] = pair.lockedBus;
    return lockedByKey;
}

void Manager_BusKey::Rattle(Behavior_Bus& locked) {
    for (const Pair& pair : pairs_)
        if (pair.lockedBus == &locked) pair.lock->Shake();
}

void Manager_BusKey::CallbackMove(Behavior_Bus& moving) {
    const auto pair = std::ranges::find(pairs_, &moving, &Pair::keyBus);
    if (pair == pairs_.end()) return;
    // The pair stays in the list to keep the other vehicle locked, but a later move of this one no
    // longer finds it.
    pair->keyBus = nullptr;
    ShowArrow(moving);
    // The arrow returns at once, though the vehicle cannot move until the key has done its work.
    ShowArrow(*pair->lockedBus);
    StartRoutine(CoAnimOpen(*pair));
}

// Takes a copy of the pair, since `pairs_` can change during the awaits and the last steps come
// after its own entry is erased. The lock holds for the length of the waits: 0.5 + 1 + 0.5 + 0.1 +
// 0.1 + 0.5 = 2.7 s.
Routine Manager_BusKey::CoAnimOpen(Pair pair) {
    Node& key = *pair.key;
    // Taken off its vehicle first, or the key would be carried along as that drives away.
    key.SetParent(GetNode());
    co_await Fly(key, kShowPosition, kShowEuler, kShowScale);
    Sparkle(key);
    co_await WaitSeconds(kShowSeconds);

    // The lock's position is read here, after the showing, and the key stops 1 above it.
    co_await Fly(key, pair.lock->Lock().Position() + kUp * kHoverHeight, kPointingDown, 1);
    Tween::MoveY(key, kWindUpHeight, kBeatSeconds).Relative();
    co_await WaitSeconds(kBeatSeconds);
    pair.lock->Open();
    co_await WaitSeconds(kBeatSeconds);

    Sparkle(pair.lock->Lock());
    // From here the key moves in the frame of `jinKey`, so a local position of zero brings it onto
    // that node and it follows the lock's motion.
    key.SetParent(*pair.lock->jinKey);
    Tween::LocalMove(key, Vec3(0), kBeatSeconds);
    Tween::LocalRotate(key, kTurnedInLock, kBeatSeconds);
    co_await WaitSeconds(kFallAwaySeconds);

    // The open lock and its key ride on with the vehicle, which sheds both when it is used again.
    std::erase_if(pairs_, [&](const Pair& other) { return other.key == &key; });
    key.SetParent(pair.lockedBus->GetNode());
    // Called after the pair is erased, so `IsLocked` no longer counts this pair when the vehicle
    // is reported open.
    OnUnlocked(*pair.lockedBus);
}

// Does not hang the key on the model as `Manager_BusKey::OnLocked` does. With the colour hidden,
// `ShowArrow` also keeps the arrow off when the key's vehicle moves.
void Manager_BusHiddenLockKey::OnLocked(Behavior_Bus&, Node&, Behavior_Bus& lockedBus) { lockedBus.HideColor(); }
void Manager_BusHiddenLockKey::OnUnlocked(Behavior_Bus& bus) { bus.ShowColorFromHide(kRevealDelay); }

}  // namespace lanehop
