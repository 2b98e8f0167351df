/*
 * Remembers the pointer's picture and brings SDL in line with it later. Set only writes to the
 * shared State and marks it as changed, so it needs no window, and several calls within a frame
 * make a single SDL cursor. ShowOnDesktop does the work with SDL, and Release frees the cursor.
 */
#include "engine/window/cursor.h"

#include <SDL.h>

#include "engine/base/immortal.h"
#include "engine/base/log.h"
#include "engine/render/picture.h"

namespace lanehop::Cursor {
namespace {

struct State {
    Sprite picture;
    glm::ivec2 hotSpot{0};
    bool changed = false;
    SDL_Cursor* shown = nullptr;  // made by us; null for the default
};

State& Get() { return Immortal<State>(); }

glm::ivec2 PixelSize(Sprite picture) { return glm::ivec2(glm::ceil(picture.Size())); }

/// SDL wants straight alpha; our pictures are premultiplied.
SDL_Cursor* MakeCursor(Sprite sprite, glm::ivec2 hotSpot) {
    Picture picture = sprite.Rasterise(1);
    if (picture.pixels.empty()) return nullptr;
    // Half-transparent pixels are divided by their alpha: 64 at alpha 128 becomes 128. Opaque ones
    // need no change, and alpha 0 would divide by zero.
    for (Picture::Pixel& pixel : picture.pixels)
        if (pixel.a > 0 && pixel.a < 255)
            pixel = Picture::Pixel(glm::min(glm::vec3(pixel) * 255.f / float(pixel.a) + 0.5f, 255.f), pixel.a);
    // The surface borrows the pixels, so `picture` has to outlive it.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(picture.pixels.data(), picture.width, picture.height, 32,
                                                              picture.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return nullptr;
    SDL_Cursor* cursor = SDL_CreateColorCursor(surface, hotSpot.x, hotSpot.y);
    SDL_FreeSurface(surface);
    return cursor;
}

}  // namespace

void Set(Sprite picture, glm::ivec2 hotSpot) {
    State& state = Get();
    state.picture = picture;
    // In a 32 x 32 picture (40, -5) becomes (31, 0).
    state.hotSpot = picture ? glm::clamp(hotSpot, glm::ivec2(0), glm::max(PixelSize(picture) - 1, 0)) : glm::ivec2(0);
    state.changed = true;
}

void SetDefault() { Set({}, {0, 0}); }

Sprite Current() { return Get().picture; }
glm::ivec2 HotSpot() { return Get().hotSpot; }
glm::ivec2 Centre(Sprite picture) { return PixelSize(picture) / 2; }

void ShowOnDesktop() {
    State& state = Get();
    if (!state.changed) return;
    // Cleared before the attempt, so a picture that fails is reported once and not on every frame.
    state.changed = false;
    SDL_Cursor* made = state.picture ? MakeCursor(state.picture, state.hotSpot) : nullptr;
    if (state.picture && !made)
        Log::Warning("The pointer picture {} cannot be shown: {}", state.picture.Name(), SDL_GetError());
    // The new pointer is set before the old one is freed, so the cursor in use is never the one
    // freed.
    SDL_SetCursor(made ? made : SDL_GetDefaultCursor());
    if (state.shown) SDL_FreeCursor(state.shown);
    state.shown = made;
}

void Release() {
    State& state = Get();
    if (state.shown) SDL_FreeCursor(std::exchange(state.shown, nullptr));
    state.changed = true;  // a later window shows it again
}

}  // namespace lanehop::Cursor
