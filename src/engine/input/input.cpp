/*
 * Collects posted events in a queue and, once a frame, Dispatch plays them in order to gestures,
 * the board and the focused text input. Each kind of event has its own Deliver, which also records
 * what the query functions answer until the next Dispatch. Held keys and gestures outlive the
 * frame, while presses, releases and wheel notches are wiped at its start. An input lock silences
 * the interface, yet board presses and key queries go on.
 */
#include "engine/input/input.h"

#include <map>
#include <set>
#include <vector>

#include "engine/base/immortal.h"
#include "engine/base/time.h"
#include "engine/input/input_lock.h"
#include "engine/input/picking.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/gesture.h"
#include "engine/ui/controls/text_input.h"
#include "engine/ui/hit_test.h"

namespace lanehop::Input {
namespace {

/// A tap on the board is judged two frames after the press, when a quick finger has long gone.
constexpr int kLingerFrames = 3;

struct ThisFrame {
    std::set<Key> keys;
    std::set<Key> grabbedKeys;
    bool pressed = false;
    bool released = false;
    float wheel = 0;
};

struct State {
    std::vector<Event> queue;
    std::set<Key> held;
    std::map<int, ui::Gesture> gestures;  // by finger, while it is down
    ThisFrame frame;
    Vec2 position{0};
    bool hovering = false;               // the mouse was the last to be heard from
    std::int64_t overUiUntilFrame = -1;  // set by a press or release on the interface
    int grabs = 0;                       // KeyGrabs alive
};

State& Get() { return Immortal<State>(); }

bool IsUiAt(Vec2 pixel) { return ui::HitTest().At(ui::ScreenToCanvas(pixel)) != nullptr; }

// A press on the interface in frame 10 holds through frame 13; one elsewhere stores -1, which has
// always run out.
void RememberWhetherOverUi() { Get().overUiUntilFrame = IsUiAt(Get().position) ? Time::Frame() + kLingerFrames : -1; }

void Deliver(const PointerEvent& event) {
    using enum PointerEvent::Phase;
    State& state = Get();
    state.position = event.pixel;
    state.hovering = event.finger == kMouse;
    const Vec2 point = ui::ScreenToCanvas(event.pixel);

    if (event.phase == Move) {
        // A mouse moving with no button down has no gesture, so it changes just the position and
        // hovering.
        if (state.gestures.contains(event.finger)) state.gestures[event.finger].Move(point);
        return;
    }
    // Up and Cancel end the gesture, and so does a second Down of the same finger, whose first
    // press is then cancelled. An Up without a press finds nothing here.
    if (auto ended = state.gestures.extract(event.finger)) {
        state.frame.released = true;
        BoardPointer::Ended(event.finger);
        // While the press still counts, its answer stands: the popup it closed may be gone by now,
        // and a fresh test would see the board.
        if (state.overUiUntilFrame < Time::Frame()) RememberWhetherOverUi();
        if (event.phase == Up && !InputLock::IsLocked()) {
            ended.mapped().Move(point);
            ended.mapped().Release();
        } else {
            ended.mapped().Cancel();
        }
    }
    if (event.phase == Down) {
        state.frame.pressed = true;
        RememberWhetherOverUi();
        // The entry is made even under a lock, so that PointerHeld and the later release still
        // work.
        ui::Gesture& gesture = state.gestures[event.finger];
        BoardPointer::Pressed(event.finger, PressBoard(event.pixel));
        // Asked after PressBoard, so a lock taken by a board receiver keeps this gesture from
        // starting.
        if (!InputLock::IsLocked()) gesture.Press(point);
    }
}

void Deliver(const WheelEvent& event) {
    if (!InputLock::IsLocked() && !ui::Gesture::Wheel(ui::ScreenToCanvas(event.pixel), event.notches))
        Get().frame.wheel += event.notches;
}

ui::TextInput* Typist() { return InputLock::IsLocked() ? nullptr : ui::TextInput::Focused(); }

// Relies on the order of Key: the letters stand last, from S on.
bool IsLetter(Key key) { return key >= Key::S; }

void Deliver(const KeyEvent& event) {
    State& state = Get();
    // Handled ahead of the grab, so a key pressed before the grab began does not stay held when
    // let go during it.
    if (event.released) return void(state.held.erase(event.key));
    if (state.grabs > 0) return void(state.frame.grabbedKeys.insert(event.key));
    ui::TextInput* input = Typist();
    if (input && IsLetter(event.key)) return;  // the text event that follows types it
    state.frame.keys.insert(event.key);
    state.held.insert(event.key);
    if (input) input->Press(event.key);
}

void Deliver(const TextEvent& event) {
    if (Get().grabs > 0) return;
    if (ui::TextInput* input = Typist()) input->Type(event.utf8);
}

}  // namespace

void Post(Event event) { Get().queue.push_back(std::move(event)); }

void PostTap(Vec2 pixel) {
    // Posted together, both arrive in one Dispatch: PointerPressed and PointerReleased are true in
    // that frame, PointerHeld is not.
    Post(PointerEvent{PointerEvent::Phase::Down, pixel});
    Post(PointerEvent{PointerEvent::Phase::Up, pixel});
}

void Dispatch() {
    State& state = Get();
    state.frame = {};
    // Cancelled gestures stay in the map until their finger lifts, as the board still waits for
    // that release.
    if (InputLock::IsLocked())
        for (auto& [finger, gesture] : state.gestures)
            Guarded("input", std::bind_front(&ui::Gesture::Cancel, &gesture));
    // The queue is taken out first, so an event posted by a handler waits for the next Dispatch.
    // One that throws is logged and the rest still arrive.
    for (const Event& event : std::exchange(state.queue, {}))
        Guarded("input", [&] { std::visit([](const auto& kind) { Deliver(kind); }, event); });
    // Once a finger has lifted nothing points at the board, whereas a mouse goes on hovering.
    const bool pointing = state.hovering || PointerHeld();
    BoardPointer::EndOfEvents(pointing ? &state.position : nullptr);
}

bool KeyPressed(Key key) { return Get().frame.keys.contains(key); }
bool KeyHeld(Key key) { return Get().held.contains(key); }

KeyGrab::KeyGrab() { ++Get().grabs; }
KeyGrab::~KeyGrab() { --Get().grabs; }
bool KeyGrab::Pressed(Key key) const { return Get().frame.grabbedKeys.contains(key); }

Vec2 PointerPosition() { return Get().position; }
bool PointerPressed() { return Get().frame.pressed; }
bool PointerHeld() { return !Get().gestures.empty(); }
bool PointerReleased() { return Get().frame.released; }
float Wheel() { return Get().frame.wheel; }

bool IsPointerOverUi() {
    const State& state = Get();
    return Time::Frame() <= state.overUiUntilFrame || ((state.hovering || PointerHeld()) && IsUiAt(state.position));
}

bool WantsText() { return ui::TextInput::Focused() != nullptr; }

bool IsUiSelected() { return WantsText() || IsPointerOverUi(); }

}  // namespace lanehop::Input
