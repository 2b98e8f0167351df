// The game's view of the display, and how finely it is drawn. Needs no GL.
//
// A screen point is in pixels from the view's bottom left corner, y upwards.
#pragma once

#include "engine/base/math.h"

namespace lanehop {

namespace Screen {

/// In pixels; 540 x 1170 until told otherwise.
int Width();
int Height();
Vec2 Size();
/// Of the display, in hertz.
float RefreshRate();

/// Told by the window or the driver.
void SetSize(int width, int height);
void SetRefreshRate(float hertz);
/// The size, the refresh rate and the quality all as they are at launch.
void Reset();

}  // namespace Screen

namespace Quality {

inline constexpr int kLowest = 0;
inline constexpr int kHighest = 5;

struct Settings {
    int samples = 1;           // per pixel, for what cameras draw
    bool smoothEdges = false;  // a filter that stands in for more samples
    bool shadows = true;
};

/// Starts at the highest. Changes are clamped.
int Level();
void SetLevel(int level);
void Raise();
void Lower();
Settings Current();

}  // namespace Quality

}  // namespace lanehop
