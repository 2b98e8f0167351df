// A keyframe animation over a node's children, played by an Animator.
//
//     Clip("open", 0.6f)
//         .RotationZ("Chest/Lid", {{0, 0}, {0.3f, 70, Ease::OutBack}})
//         .Scale("Chest", {{0, 1}, {0.1f, 1.2f}, {0.3f, 1}})
//         .Alpha<ui::Image>("Glow", {{0.2f, 0}, {0.6f, 1}})
//         .Event(0.2f, "begin")
//
// A path is as for Node::Find, and "" is the animator's own node. A path that leads nowhere is passed over, so one
// clip can serve several models. Values are local; before its first key and after its last a track holds still.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween_value.h"

namespace lanehop {

template <class T>
struct Keyframe {
    float time;  // seconds
    T value;
    Ease ease = Ease::InOutSine;  // of the way to this key
};

/// In rising order of time.
template <class T>
using Keyframes = std::vector<Keyframe<T>>;

class Clip {
public:
    using Setter = std::function<void(Node&, float)>;
    using Getter = std::function<float(Node&)>;

    Clip(std::string name, float seconds) : name_(std::move(name)), length_(seconds) {}

    const std::string& Name() const { return name_; }
    float Length() const { return length_; }

    /// Starts over at its end, unless Play says otherwise.
    Clip& Looping();

    Clip& Position(std::string path, const Keyframes<Vec3>& keys);
    /// A position counted from where the node stood when the clip began.
    Clip& Offset(std::string path, const Keyframes<Vec3>& keys);
    /// Euler degrees, which may go beyond 360.
    Clip& Rotation(std::string path, const Keyframes<Vec3>& keys);
    Clip& RotationZ(std::string path, const Keyframes<float>& keys);
    Clip& Scale(std::string path, const Keyframes<float>& keys);
    /// A scale for each axis.
    Clip& Stretch(std::string path, const Keyframes<Vec3>& keys);
    /// Switches at each key.
    Clip& Active(std::string path, const Keyframes<bool>& keys);

    /// Any number; with `get`, it can be put back afterwards. Both outlive the scene: capture plain values only.
    Clip& Value(std::string path, Setter set, const Keyframes<float>& keys, Getter get = {});
    /// The alpha of the node as a T, or of its component T.
    template <class T>
    Clip& Alpha(std::string path, const Keyframes<float>& keys) {
        const auto set = [](Node& node, float alpha) {
            if (T* faded = Find<T>(node)) detail::SetAlphaOf(*faded, alpha);
        };
        const auto get = [](Node& node) { return Find<T>(node) ? detail::AlphaOf(*Find<T>(node)) : 1.f; };
        return Value(std::move(path), set, keys, get);
    }

    Clip& Event(float time, std::string name);

private:
    friend class Animator;

    enum class Property { Position, Offset, Rotation, Scale, Active, Value };

    struct Track {
        std::string path;
        Property property;
        Keyframes<Vec3> keys;
        Setter set;
        Getter get;

        Vec3 Sample(float time) const;
        std::optional<Vec3> Read(Node& node) const;
        void Write(Node& node, Vec3 value) const;
    };
    struct Cue {
        float time;
        std::string name;
    };

    template <class T>
    static T* Find(Node& node) {
        T* itself = dynamic_cast<T*>(&node);
        return itself ? itself : node.Get<T>();
    }

    Clip& AddTrack(Track track);

    std::string name_;
    float length_;
    bool looping_ = false;
    std::vector<Track> tracks_;
    std::vector<Cue> events_;  // by time
};

}  // namespace lanehop
