/*
 * Builds a clip track by track and lets each track be sampled and read from or written to a node.
 * The builder calls bring vectors, numbers and switches alike to vector keys, so one sampler
 * serves them all. Sampling needs keys in rising time, which is left to the caller, and at least
 * one key, which AddTrack ensures by dropping empty tracks.
 */
#include "engine/anim/clip.h"

namespace lanehop {
namespace {

/// Every track keeps vectors; `axes` are those that take the single value.
template <class T>
Keyframes<Vec3> Spread(const Keyframes<T>& keys, Vec3 axes = Vec3(1)) {
    Keyframes<Vec3> spread;
    for (const Keyframe<T>& key : keys) spread.push_back({key.time, axes * static_cast<float>(key.value), key.ease});
    return spread;
}

}  // namespace

Clip& Clip::Looping() {
    looping_ = true;
    return *this;
}

Clip& Clip::Position(std::string path, const Keyframes<Vec3>& keys) {
    return AddTrack({std::move(path), Property::Position, keys});
}

Clip& Clip::Offset(std::string path, const Keyframes<Vec3>& keys) {
    return AddTrack({std::move(path), Property::Offset, keys});
}

Clip& Clip::Rotation(std::string path, const Keyframes<Vec3>& keys) {
    return AddTrack({std::move(path), Property::Rotation, keys});
}

Clip& Clip::RotationZ(std::string path, const Keyframes<float>& keys) {
    return Rotation(std::move(path), Spread(keys, kForward));
}

Clip& Clip::Scale(std::string path, const Keyframes<float>& keys) { return Stretch(std::move(path), Spread(keys)); }

Clip& Clip::Stretch(std::string path, const Keyframes<Vec3>& keys) {
    return AddTrack({std::move(path), Property::Scale, keys});
}

Clip& Clip::Active(std::string path, const Keyframes<bool>& keys) {
    // True becomes (1, 1, 1) and false (0, 0, 0); Write turns them back by testing x.
    return AddTrack({std::move(path), Property::Active, Spread(keys)});
}

Clip& Clip::Value(std::string path, Setter set, const Keyframes<float>& keys, Getter get) {
    return AddTrack({std::move(path), Property::Value, Spread(keys), std::move(set), std::move(get)});
}

Clip& Clip::Event(float time, std::string name) {
    // An event past the end is drawn in to it: with a length of 0.6, one at 0.9 lands on 0.6.
    // Events at equal times keep the order they were added in.
    time = std::min(time, length_);
    events_.insert(std::ranges::upper_bound(events_, time, {}, &Cue::time), {time, std::move(name)});
    return *this;
}

Clip& Clip::AddTrack(Track track) {
    if (!track.keys.empty()) tracks_.push_back(std::move(track));
    return *this;
}

Vec3 Clip::Track::Sample(float time) const {
    // The first key strictly later than `time`, so the span divided by below is never zero, and of
    // two keys at one time the later listed wins. Between 0 at 0 s and 70 at 0.3 s, 0.15 s gives a
    // fraction of 0.5, which the later key's ease then bends.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe<Vec3>::time);
    if (next == keys.begin()) return next->value;
    const Keyframe<Vec3>& last = *std::prev(next);
    if (next == keys.end() || property == Property::Active) return last.value;
    return Lerp(last.value, next->value, Evaluate(next->ease, (time - last.time) / (next->time - last.time)));
}

std::optional<Vec3> Clip::Track::Read(Node& node) const {
    switch (property) {
        case Property::Position:
        case Property::Offset: return node.LocalPosition();
        case Property::Rotation: return node.LocalEuler();
        case Property::Scale: return node.LocalScale();
        case Property::Active: return Vec3(node.IsActive());
        case Property::Value: break;
    }
    // Empty for a value without a getter: there is no way to learn what it was.
    return get ? std::optional(Vec3(get(node))) : std::nullopt;
}

void Clip::Track::Write(Node& node, Vec3 value) const {
    switch (property) {
        case Property::Position:
        case Property::Offset: return node.SetLocalPosition(value);
        case Property::Rotation: return node.SetLocalEuler(value);
        case Property::Scale: return node.SetLocalScale(value);
        case Property::Active: return node.SetActive(value.x != 0);
        case Property::Value: return set(node, value.x);
    }
}

}  // namespace lanehop
