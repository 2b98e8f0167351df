// Inside a tween: a Timeline keeps the clock and the callbacks, and its Motion says what is seen at each moment.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/tween/tween.h"

namespace lanehop::detail {

class Motion {
public:
    virtual ~Motion() = default;

    /// Reads the start value.
    virtual void Begin() {}
    /// Shows the moment `t`, 0..1 and not yet eased, after `laps` incremental loops.
    virtual void Show(float /*t*/, int /*laps*/, Callbacks) {}
    /// A loop is about to start over.
    virtual void Rewind() {}
    /// How far it goes; known once it has begun.
    virtual float Distance() const { return 0; }
    /// Takes this start value, or with none swaps its two ends, and shows the start.
    virtual void StartFrom(std::optional<Packed>) {}

    void SetEase(Ease ease);
    void SetEase(Curve curve);

    // Each kind of motion heeds those that mean something to it.
    bool relative = false;
    bool snapping = false;
    bool lookAhead = false;
    Callback<void(int)> onWaypoint;

protected:
    float Eased(float t) const { return curve_ ? curve_->Evaluate(t) : Evaluate(ease_, t); }

private:
    Ease ease_ = Ease::OutQuad;
    std::optional<Curve> curve_;
};

class Timeline {
public:
    /// `subject` is the object that the motion writes to, if there is one.
    Timeline(std::optional<Tween::Target> subject, std::unique_ptr<Motion> motion, float seconds);

    bool IsActive() const { return !ended_ && (!subject || *subject) && (!target || *target); }
    bool HasBegun() const { return begun_; }
    /// With its delay and all its loops.
    double TotalSeconds() const;

    void Advance(double seconds) { Seek(clock_ += seconds, Callbacks::Run); }
    /// Goes to a time counted from before the delay. A sequence may also take its members back in time.
    void Seek(double time, Callbacks callbacks);
    void Kill();
    /// Lets go of all it captured, which may include a handle to itself. Only for one that has ended.
    void Release();

    std::optional<Tween::Target> subject, target;
    std::unique_ptr<Motion> motion;
    std::string id;
    float duration;  // of one loop
    float delay = 0;
    int loops = 1;
    Loop loop = Loop::Restart;
    float timeScale = 1;
    bool speedBased = false;
    bool unscaled = false;
    bool paused = false;
    Action onStart, onUpdate, onLoop, onComplete;

    struct Member {
        float start;
        std::shared_ptr<Timeline> timeline;
    };
    std::vector<Member> members;  // of a sequence, in the order in which they begin
    float joinTime = 0;           // of a sequence: where its last appended member starts
    bool isMember = false;

private:
    enum class Phase { Before, During, After };

    void Begin(Callbacks callbacks);
    void Show(float t, Callbacks callbacks);
    /// Returns whether the tween outlived the call.
    bool Tell(const Action& action, Callbacks callbacks) const;

    double clock_ = 0;
    int lap_ = 0;
    Phase phase_ = Phase::Before;
    bool begun_ = false;
    bool ended_ = false;
};

}  // namespace lanehop::detail
