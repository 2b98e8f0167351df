// Draws the live cameras and canvases. Uses the window if one is open; otherwise the first call makes an offscreen
// surface, and throws if there is no GL to be had.
#pragma once

#include "engine/render/picture.h"

namespace lanehop {

struct FrameStats {
    int drawCalls = 0;
    int triangles = 0;

    void Count(int trianglesOfCall) {
        ++drawCalls;
        triangles += trianglesOfCall;
    }
};

namespace Renderer {

/// Draws a frame of Screen::Size() and waits until its last pixel is done: for benchmarks.
FrameStats DrawToCompletion();
/// Draws a frame and reads it back.
Picture Capture();

/// Draws a frame and copies it to the window's back buffer, at that offset in pixels. Called by the window.
FrameStats DrawToWindow(int left, int bottom);
/// Frees all that lives in the GL context, and the offscreen surface. Called by the window as it opens and closes.
void Release();

}  // namespace Renderer

}  // namespace lanehop
