#include "engine/render/gl/hand_over.h"

#include <algorithm>
#include <array>
#include <string_view>

#include <GLES3/gl3.h>

namespace lanehop::gl {
namespace {

/// Enough for the rasteriser's threads to share, few enough that the first part starts early. Measured on level 990:
/// between 2,000 and 8,000 the frame is a fifth shorter than with one hand-over at its end.
constexpr int kTrianglesPerHandOver = 3000;

/// The renderer names of the software rasterisers that the desktop's GL offers.
constexpr std::array<std::string_view, 2> kOnProcessor{"llvmpipe", "softpipe"};

bool RendersOnProcessor() {
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    if (!renderer) return false;
    const std::string_view name(renderer);
    return std::ranges::any_of(kOnProcessor, [&](std::string_view each) { return name.find(each) != name.npos; });
}

}  // namespace

HandOver::HandOver() : onProcessor_(RendersOnProcessor()) {}

void HandOver::After(int triangles) {
    if (!onProcessor_ || (queued_ += triangles) < kTrianglesPerHandOver) return;
    glFlush();
    queued_ = 0;
}

}  // namespace lanehop::gl
