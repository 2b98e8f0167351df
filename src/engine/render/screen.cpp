/*
 * Keeps the screen's size, refresh rate and quality level in one shared record, which the static
 * functions read and write; the level picks a row of a fixed table of settings.
 */
#include "engine/render/screen.h"

#include <algorithm>
#include <array>

#include "engine/base/immortal.h"

namespace lanehop {
namespace {

struct Display {
    glm::ivec2 size{540, 1170};
    float refreshRate = 60;
    int quality = Quality::kHighest;
};

Display& Get() { return Immortal<Display>(); }

constexpr std::array<Quality::Settings, Quality::kHighest + 1> kQualityTable{{
    {.shadows = false},
    {},
    {.smoothEdges = true},
    {.smoothEdges = true},
    {.samples = 4},
    {.samples = 4},
}};

}  // namespace

int Screen::Width() { return Get().size.x; }
int Screen::Height() { return Get().size.y; }
Vec2 Screen::Size() { return Get().size; }
float Screen::RefreshRate() { return Get().refreshRate; }
// Neither side can drop below 1, whatever is passed.
void Screen::SetSize(int width, int height) { Get().size = {std::max(width, 1), std::max(height, 1)}; }
void Screen::SetRefreshRate(float hertz) { Get().refreshRate = hertz; }
// Puts the quality level back to the highest too, since it shares the record.
void Screen::Reset() { Get() = Display{}; }

int Quality::Level() { return Get().quality; }
// Raising or lowering past either end therefore has no effect, and the table index stays in range.
void Quality::SetLevel(int level) { Get().quality = std::clamp(level, kLowest, kHighest); }
void Quality::Raise() { SetLevel(Level() + 1); }
void Quality::Lower() { SetLevel(Level() - 1); }
Quality::Settings Quality::Current() { return kQualityTable[Level()]; }

}  // namespace lanehop
