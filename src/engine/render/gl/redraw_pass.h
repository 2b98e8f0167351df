// Takes a copy of one target's pixels and draws it over the whole of the same or another one.
#pragma once

#include "engine/render/gl/objects.h"
#include "engine/render/renderer.h"

namespace lanehop::gl {

class RedrawPass {
public:
    /// `SmoothEdges` blurs along steps in the picture: a cheaper stand-in for multisampling.
    enum class Filter { None, SmoothEdges };

    /// For targets of that size.
    explicit RedrawPass(glm::ivec2 size);

    /// Leaves `to` bound.
    void Draw(const Target& from, const Target& to, Filter filter, FrameStats& stats);

private:
    Program exact_, smooth_;
    VertexArray layout_;
    Texture copy_;
};

}  // namespace lanehop::gl
