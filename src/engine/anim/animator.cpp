/*
 * Plays clips on an animator's node and those it finds from there, with one current run for each
 * layer and a chain of queued runs behind it. Play prepares a run and Begin puts it on its layer,
 * binds its tracks and writes the first pose. Each update then advances the layers, which poses
 * the nodes, raises events and, at a clip's end, loops, hands over to the queued run or holds the
 * last pose. Runs are shared with Playback, so their state can be asked after they leave the
 * layer.
 */
#include "engine/anim/animator.h"

#include "engine/base/time.h"

namespace lanehop {
namespace {

/// Frames never add up to a length exactly; that must not cost a clip one more frame.
constexpr float kTimeSlack = 1e-4f;
// Caps an unscaled step, so that after a long stall clips move on by a tenth of a second, times
// the speed, and do not jump to their end.
constexpr float kLongestRealStep = 0.1f;

}  // namespace

struct detail::ClipRun {
    /// The node of one track, and its value before the clip began.
    struct Binding {
        Handle<Node> node;
        std::optional<Vec3> rest;
    };

    /// Ends this run and those queued after it, without a word to their listeners.
    void Cut() {
        playing = false;
        done = true;
        if (next) std::exchange(next, nullptr)->Cut();
    }

    std::shared_ptr<const Clip> clip;
    bool loop = false;
    std::size_t layer = 0;
    std::vector<Binding> bindings;
    float time = 0;
    // The first event not yet raised in this pass; it relies on the clip's events being in time
    // order.
    std::size_t nextEvent = 0;
    bool playing = false;
    // Set at the end of the first pass, so a looping run can be done and still playing, and
    // awaiting it ends after one round.
    bool done = false;
    std::shared_ptr<ClipRun> next;
    Signal<> onComplete;
    std::vector<std::pair<std::string, Action>> onEvents;
};

Playback Playback::OnComplete(Action action) const {
    if (run_) run_->onComplete.Add(std::move(action));
    return *this;
}

Playback Playback::OnEvent(std::string name, Action action) const {
    if (run_) run_->onEvents.emplace_back(std::move(name), std::move(action));
    return *this;
}

// An empty Playback, as a missing clip gives, counts as done, so awaiting it does not hang.
bool Playback::IsDone() const { return !run_ || run_->done; }

Wait Playback::operator co_await() const {
    return WaitUntil([self = *this] { return self.IsDone(); });
}

Animator& Animator::Add(Clip clip) { return Add(std::make_shared<const Clip>(std::move(clip))); }

Animator& Animator::Add(std::shared_ptr<const Clip> clip) {
    clips_[clip->Name()] = clip;
    return *this;
}

float Animator::Length(std::string_view clip) const { return Has(clip) ? clips_.at(clip)->Length() : 0; }

Animator::Run Animator::Prepare(std::string_view clip, PlayOptions options) const {
    if (!Has(clip)) {
        Log::Warning("{} has no clip called {}", GetNode().Name(), clip);
        return nullptr;
    }
    auto run = std::make_shared<detail::ClipRun>();
    run->clip = clips_.at(clip);
    // A clip of no length must not loop: Advance would take nothing off the time and never leave
    // its loop.
    run->loop = options.loop.value_or(run->clip->looping_) && run->clip->Length() > kTimeSlack;
    run->layer = std::max(options.layer, 0);
    return run;
}

Playback Animator::Play(std::string_view clip, PlayOptions options) {
    const Run run = Prepare(clip, options);
    if (run) Begin(run);
    return Playback(run);
}

Playback Animator::Queue(std::string_view clip, PlayOptions options) {
    if (!IsPlaying(options.layer)) return Play(clip, options);
    // The run joins the end of the chain. Behind a looping clip it starts when the current pass
    // ends.
    detail::ClipRun* last = layers_[options.layer].get();
    while (last->next) last = last->next.get();
    return Playback(last->next = Prepare(clip, options));
}

void Animator::Begin(const Run& run) {
    layers_.resize(std::max(layers_.size(), run->layer + 1));
    // The previous run puts its nodes back before the new one reads its rest values; otherwise an
    // offset would build on the old clip's pose.
    if (const Run previous = std::exchange(layers_[run->layer], run)) Withdraw(*previous);
    for (const Clip::Track& track : run->clip->tracks_) {
        Node* node = track.path.empty() ? &GetNode() : GetNode().Find(track.path);
        run->bindings.push_back({node, node ? track.Read(*node) : std::nullopt});
    }
    run->playing = true;
    Pose(*run);
}

void Animator::Stop() {
    for (const Run& run : std::exchange(layers_, {}))
        if (run) Withdraw(*run);
}

const detail::ClipRun* Animator::OnLayer(int layer) const {
    return layer >= 0 && layer < std::ssize(layers_) ? layers_[layer].get() : nullptr;
}

bool Animator::IsPlaying(int layer) const { return OnLayer(layer) && OnLayer(layer)->playing; }

std::string_view Animator::Current(int layer) const {
    return OnLayer(layer) ? OnLayer(layer)->clip->Name() : std::string_view();
}

Animator& Animator::AddSkin(std::string name, Action dress) {
    skins_[name] = std::move(dress);
    return *this;
}

void Animator::SetSkin(std::string_view name) {
    if (!skins_.contains(name)) return Log::Warning("{} has no skin called {}", GetNode().Name(), name);
    skin_ = name;
    skins_.at(name)();
}

// Unlike Stop, this leaves the nodes' values alone and only ends the runs.
void Animator::OnDestroyed() {
    for (const Run& run : layers_)
        if (run) run->Cut();
}

void Animator::OnUpdate() {
    const float seconds = (unscaled_ ? std::min(Time::RealDelta(), kLongestRealStep) : Time::Delta()) * speed_;
    if (seconds <= 0) return;
    // Listeners may call Play or Stop from inside Advance, so the layers are walked by index and a
    // copied pointer keeps the run alive.
    for (std::size_t layer = 0; layer < layers_.size(); ++layer)
        if (const Run run = layers_[layer]) Advance(*run, seconds);
}

void Animator::Advance(detail::ClipRun& run, float seconds) {
    const float length = run.clip->Length();
    // A step can cross the end: with length 1, time 0.9 and a step of 0.3, the clip is posed at 1,
    // its last events are raised, and a loop goes on at 0.2. The slack can leave a tiny negative
    // remainder, which is raised to 0.
    for (float time = run.time + seconds; run.playing; time -= length) {
        const bool atEnd = time >= length - kTimeSlack;
        run.time = atEnd ? length : std::max(time, 0.f);
        Pose(run);
        RaiseEvents(run);
        if (!atEnd || !run.playing) return;

        run.nextEvent = 0;
        run.done = true;
        run.playing = run.loop;
        // The queued run is detached first, since Begin withdraws this one and would cut whatever
        // still hangs on it. It starts at 0, without the leftover time.
        if (run.next) Begin(std::exchange(run.next, nullptr));
        run.onComplete.RaiseGuarded(run.clip->Name());
        onComplete.RaiseGuarded(run.clip->Name(), run.clip->Name());
    }
}

void Animator::RaiseEvents(detail::ClipRun& run) {
    const auto& events = run.clip->events_;
    while (run.playing && run.nextEvent < events.size() && events[run.nextEvent].time <= run.time + kTimeSlack) {
        const std::string& name = events[run.nextEvent++].name;
        // Iterates a copy, since a listener may add another through OnEvent.
        for (const auto& listener : std::vector(run.onEvents))
            if (listener.first == name) Guarded(name, listener.second);
        onEvent.RaiseGuarded(name, name);
    }
}

void Animator::Pose(const detail::ClipRun& run) {
    for (std::size_t i = 0; i < run.bindings.size(); ++i) {
        const Clip::Track& track = run.clip->tracks_[i];
        const auto& [node, rest] = run.bindings[i];
        if (node)
            track.Write(*node, track.Sample(run.time) + (track.property == Clip::Property::Offset ? *rest : Vec3(0)));
    }
}

void Animator::Withdraw(detail::ClipRun& run) {
    run.Cut();
    for (std::size_t i = 0; i < run.bindings.size(); ++i)
        if (const auto& [node, rest] = run.bindings[i]; node && rest) run.clip->tracks_[i].Write(*node, *rest);
}

// Each Play replaces the run before it on the layer, so the looped clip lasts until its seconds
// are over. The animator is held by reference and must outlive the routine.
Routine IdleCycle(Animator& animator, std::string once, std::string looped, float seconds) {
    for (;;) {
        co_await animator.Play(once, {.loop = false});
        animator.Play(looped, {.loop = true});
        co_await WaitSeconds(seconds);
    }
}

}  // namespace lanehop
