// Fingers, the mouse and the keyboard. The window or the driver posts events; the next frame begins by handing them
// to the interface and the board. Points are pixels from the view's bottom left corner, y upwards.
#pragma once

#include <string>
#include <variant>

#include "engine/base/math.h"

namespace lanehop {

/// `Back` is Escape on a keyboard. The letters are the tool keys of the level editor; while a text input has the
/// keyboard they are typing, and count as no key.
enum class Key { Back, Enter, Backspace, Delete, Tab, Space, Left, Right, Up, Down, Home, End, S, D, I, G, U };

namespace Input {

/// The finger number of the mouse, which also moves while it is not pressed.
inline constexpr int kMouse = -1;

struct PointerEvent {
    enum class Phase { Down, Move, Up, Cancel } phase;
    Vec2 pixel{0};
    int finger = 0;
};
struct WheelEvent {
    Vec2 pixel{0};
    /// Positive away from the player.
    float notches = 0;
};
struct KeyEvent {
    Key key;
    /// A key let go; an event without it is a press.
    bool released = false;
};
struct TextEvent {
    std::string utf8;
};
using Event = std::variant<PointerEvent, WheelEvent, KeyEvent, TextEvent>;

void Post(Event event);
/// Posts a finger's press and release.
void PostTap(Vec2 pixel);
/// Hands out the posted events. Called by the frame loop.
void Dispatch();

/// Whether it went down in this frame. An InputLock does not hold keys back.
bool KeyPressed(Key key);
/// Whether it is down: from its press until it is let go.
bool KeyHeld(Key key);
inline bool BackPressed() { return KeyPressed(Key::Back); }

/// While one lives, the keys go to its holder alone, as to a screen that the phone draws over the game: KeyPressed
/// answers false and text inputs hear nothing.
class KeyGrab {
public:
    KeyGrab();
    ~KeyGrab();
    KeyGrab(const KeyGrab&) = delete;
    KeyGrab& operator=(const KeyGrab&) = delete;

    /// Whether it went down in this frame.
    bool Pressed(Key key) const;
};

/// Of the finger or mouse last heard from.
Vec2 PointerPosition();
/// Whether some pointer went down in this frame, is down, or went up in this frame; over the interface or not.
bool PointerPressed();
bool PointerHeld();
bool PointerReleased();
/// The notches of this frame that no scroll view took.
float Wheel();

/// Whether the pointer is on something of the interface that takes taps. For a few frames after a press it also
/// holds if that press was, so a tap can be judged after the finger has gone or the popup it closed has.
bool IsPointerOverUi();

/// Whether a text input has the keyboard, so that the window can offer one.
bool WantsText();

/// Whether something of the interface is selected: the pointer is on it (IsPointerOverUi), or a text input has the
/// keyboard. Board tools act only while nothing is.
bool IsUiSelected();

}  // namespace Input

}  // namespace lanehop
