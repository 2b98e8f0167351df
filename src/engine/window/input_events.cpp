/*
 * Translates one SDL event at a time into the engine's own. Mouse positions come in window points
 * and touches as shares of the window; both are reduced to a share and then turned into pixels
 * counted from the view's bottom left corner. Keys are looked up in a table. Nothing is kept
 * between calls, so the result is only as current as the placement passed in.
 */
#include "engine/window/input_events.h"

#include <limits>

#include <SDL.h>

namespace lanehop {
namespace {

using Phase = Input::PointerEvent::Phase;

constexpr struct {
    SDL_Keycode code;
    Key key;
    // Whether a held key goes on sending events, as is useful for deleting and moving; otherwise
    // only the first press counts.
    bool repeats;
} kKeys[] = {
    {SDLK_ESCAPE, Key::Back, false},  {SDLK_AC_BACK, Key::Back, false},
    {SDLK_RETURN, Key::Enter, false}, {SDLK_KP_ENTER, Key::Enter, false},
    {SDLK_TAB, Key::Tab, false},      {SDLK_SPACE, Key::Space, false},
    {SDLK_HOME, Key::Home, false},    {SDLK_END, Key::End, false},
    {SDLK_DELETE, Key::Delete, true}, {SDLK_BACKSPACE, Key::Backspace, true},
    {SDLK_LEFT, Key::Left, true},     {SDLK_RIGHT, Key::Right, true},
    {SDLK_UP, Key::Up, true},         {SDLK_DOWN, Key::Down, true},
    {SDLK_s, Key::S, false},          {SDLK_d, Key::D, false},
    {SDLK_i, Key::I, false},          {SDLK_g, Key::G, false},
    {SDLK_u, Key::U, false},
};

}  // namespace

std::optional<Input::Event> ToInputEvent(const SDL_Event& event, const ViewPlacement& placement) {
    // SDL counts from the window's top left.
    const auto atShare = [&](Vec2 share) {
        // In a window of 1000 x 2000 pixels with the view's corner at (100, 0), the share (0.25,
        // 0.25) becomes (150, 1500). Positions in the margin are not clamped, so they can be
        // negative or beyond the view.
        return Vec2(share.x, 1 - share.y) * placement.windowPixels - Vec2(placement.corner);
    };
    // The half aims at the middle of the point. Where a point is two pixels wide, point 0 gives
    // pixel 1.
    const auto atPoint = [&](int x, int y) { return atShare((Vec2(x, y) + 0.5f) / placement.windowPoints); };
    const auto touch = [&](Phase phase) {
        // SDL's finger ids have 64 bits. Keeping the low 31 makes a number that fits an int and is
        // not negative.
        const int finger = static_cast<int>(event.tfinger.fingerId & std::numeric_limits<int>::max());
        return Input::PointerEvent{phase, atShare({event.tfinger.x, event.tfinger.y}), finger};
    };

    switch (event.type) {
        case SDL_FINGERDOWN: return touch(Phase::Down);
        case SDL_FINGERMOTION: return touch(Phase::Move);
        case SDL_FINGERUP: return touch(Phase::Up);
        case SDL_MOUSEMOTION:
            return Input::PointerEvent{Phase::Move, atPoint(event.motion.x, event.motion.y), Input::kMouse};
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Other buttons are no input to the game.
            if (event.button.button != SDL_BUTTON_LEFT) break;
            return Input::PointerEvent{event.type == SDL_MOUSEBUTTONDOWN ? Phase::Down : Phase::Up,
                                       atPoint(event.button.x, event.button.y), Input::kMouse};
        case SDL_MOUSEWHEEL:
            return Input::WheelEvent{atPoint(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY};
        case SDL_TEXTINPUT: return Input::TextEvent{event.text.text};
        case SDL_KEYDOWN:
            for (const auto& [code, key, repeats] : kKeys)
                if (code == event.key.keysym.sym && (repeats || !event.key.repeat)) return Input::KeyEvent{key};
            break;
        case SDL_KEYUP:
            // A release is passed on whether or not the key repeats, with `true` marking it as
            // one.
            for (const auto& [code, key, repeats] : kKeys)
                if (code == event.key.keysym.sym) return Input::KeyEvent{key, true};
    }
    return std::nullopt;
}

}  // namespace lanehop
