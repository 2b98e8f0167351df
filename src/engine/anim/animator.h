// Plays named clips on the nodes below its own.
//
//     chest.Play("back").OnEvent("begin", Bind(&Chest::Rise));
//     co_await chest.Play("open");
//     chest.Play("appear");
//     chest.Queue("idle", {.loop = true});
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/clip.h"
#include "engine/base/ordered_map.h"
#include "engine/base/signal.h"
#include "engine/routine/routine.h"

namespace lanehop {

namespace detail {
struct ClipRun;
}

/// One playing of a clip. What is attached to it hears nothing of later ones.
class Playback {
public:
    Playback() = default;

    /// When it reaches its end, each time round if it loops. Not when it is cut off.
    Playback OnComplete(Action action) const;
    Playback OnEvent(std::string name, Action action) const;

    /// Whether it has reached its end at least once, or been cut off.
    bool IsDone() const;
    Wait operator co_await() const;

private:
    friend class Animator;
    explicit Playback(std::shared_ptr<detail::ClipRun> run) : run_(std::move(run)) {}

    std::shared_ptr<detail::ClipRun> run_;
};

struct PlayOptions {
    std::optional<bool> loop;  // the clip's own setting if not given
    int layer = 0;             // layers play side by side, the higher over the lower
};

/// Time stands still while it is not live. A finished clip holds its last pose; when another takes its place, the
/// nodes it moved first go back to how they were before it began.
class Animator : public Component {
public:
    /// Replaces a clip of the same name.
    Animator& Add(Clip clip);
    /// For a clip that many animators share.
    Animator& Add(std::shared_ptr<const Clip> clip);
    bool Has(std::string_view clip) const { return clips_.contains(clip); }
    /// In the order they were added.
    std::vector<std::string> ClipNames() const { return clips_.Keys(); }
    /// Seconds at speed 1; 0 for an unknown clip.
    float Length(std::string_view clip) const;

    /// Shows the clip's first pose at once, cutting off whatever played or was queued on the layer.
    /// An unknown name is logged, and done at once.
    Playback Play(std::string_view clip, PlayOptions options = {});
    /// Plays it when those before it on the layer have reached their end.
    Playback Queue(std::string_view clip, PlayOptions options = {});
    /// Cuts off every layer and puts the nodes back.
    void Stop();

    bool IsPlaying(int layer = 0) const;
    /// The name of the clip that plays or holds its last pose; empty if none.
    std::string_view Current(int layer = 0) const;

    float Speed() const { return speed_; }
    /// 0 freezes it.
    void SetSpeed(float speed) { speed_ = std::max(speed, 0.f); }
    /// Runs on real time, and so through a pause.
    void SetUnscaled(bool unscaled) { unscaled_ = unscaled; }

    /// A skin is a named way to dress the nodes. An unknown name is logged and changes nothing.
    Animator& AddSkin(std::string name, Action dress);
    void SetSkin(std::string_view name);
    const std::string& Skin() const { return skin_; }

    /// For every clip: raised with the event's name, and with the name of the clip that reached its end.
    Signal<const std::string&> onEvent, onComplete;

protected:
    void OnDestroyed() override;

private:
    using Run = std::shared_ptr<detail::ClipRun>;

    void OnUpdate() override;
    const detail::ClipRun* OnLayer(int layer) const;
    Run Prepare(std::string_view clip, PlayOptions options) const;
    void Begin(const Run& run);
    void Advance(detail::ClipRun& run, float seconds);
    void RaiseEvents(detail::ClipRun& run);
    static void Pose(const detail::ClipRun& run);
    /// Cuts it off and puts its nodes back.
    static void Withdraw(detail::ClipRun& run);

    OrderedMap<std::string, std::shared_ptr<const Clip>> clips_;
    OrderedMap<std::string, Action> skins_;
    std::string skin_;
    std::vector<Run> layers_;  // what each layer shows; a run knows the one queued after it
    float speed_ = 1;
    bool unscaled_ = false;
};

/// An idle that never ends, as a routine of the animator's owner: `once` to its end, then `looped` for `seconds`, and
/// again.
///     idle_ = StartRoutine(IdleCycle(*animator, "idle2", "idle", 6));
Routine IdleCycle(Animator& animator, std::string once, std::string looped, float seconds);

}  // namespace lanehop
