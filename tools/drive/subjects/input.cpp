/*
 * Turns script commands into touches, keys and text for the game. Taps go through the driver,
 * while the other commands post one event at a time and run a frame after it, so the game meets
 * each in a frame of its own. Pixels given by a script are flipped and checked against the screen
 * first.
 */
#include "engine/input/input.h"

#include "drive/subjects/subjects.h"
#include "engine/render/screen.h"
#include "engine/ui/inspection.h"

namespace lanehop::drive {
namespace {

constexpr int kDragFrames = 15;

/// Scripts count pixels as a picture does, from the top left.
Vec2 PixelAt(const std::string& x, const std::string& y) {
    // The view counts y upwards: on a screen 1920 high, a script's y of 100 becomes 1820.
    const Vec2 pixel(ToNumber(x), Screen::Height() - ToNumber(y));
    if (!Rect{Vec2(0), Screen::Size()}.Contains(pixel)) Fail("{} {} is off the screen", x, y);
    return pixel;
}

void Send(Driver& driver, Input::Event event) {
    Input::Post(std::move(event));
    driver.RunFrames(1);
}

void Tap(Driver& driver, const Words& arguments) {
    const auto target = ui::FindTapTarget(arguments[0]);
    if (!target) Fail("no control called \"{}\" can be tapped", arguments[0]);
    driver.Tap(target->pixel);
}

void TapAt(Driver& driver, const Words& arguments) { driver.Tap(PixelAt(arguments[0], arguments[1])); }

void Drag(Driver& driver, const Words& arguments) {
    using enum Input::PointerEvent::Phase;
    const Vec2 from = PixelAt(arguments[0], arguments[1]), to = PixelAt(arguments[2], arguments[3]);
    // A drag takes 17 frames: one down, 15 moves and one up. Over 150 pixels each move covers 10,
    // and the last one already lands on the end point, so the finger lifts without a jump.
    Send(driver, Input::PointerEvent{Down, from});
    for (int frame = 1; frame <= kDragFrames; ++frame)
        Send(driver, Input::PointerEvent{Move, Lerp(from, to, static_cast<float>(frame) / kDragFrames)});
    Send(driver, Input::PointerEvent{Up, to});
}

void Back(Driver& driver, const Words&) { Send(driver, Input::KeyEvent{Key::Back}); }

void Type(Driver& driver, const Words& arguments) {
    // Fails here because text posted with no field waiting for it would have nowhere to go.
    if (!Input::WantsText()) Fail("no text field has the keyboard");
    Send(driver, Input::TextEvent{arguments[0]});
}

}  // namespace

Subject InputSubject() {
    return {.commands = {
                {"tap NAME", "taps the control with that node name or text", Tap},
                {"tap-at X Y", "taps a pixel, counted from the top left", TapAt},
                {"drag X Y X Y", "drags a finger from one pixel to another", Drag},
                {"back", "presses the back key", Back},
                {"type TEXT", "types into the text field that was tapped", Type},
            }};
}

}  // namespace lanehop::drive
