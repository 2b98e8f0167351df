// Draws draw lists, and keeps the atlas's pages as textures.
#pragma once

#include <map>
#include <memory>

#include "engine/render/draw_list.h"
#include "engine/render/gl/objects.h"
#include "engine/render/renderer.h"

namespace lanehop::gl {

class FlatPass {
public:
    FlatPass();
    /// Empties the atlas, whose pixels live in the textures here.
    ~FlatPass();

    /// Nothing is drawn outside `bounds`, in pixels, when given; the scissor test is left on for them.
    void Draw(const DrawList& list, const Mat4& viewProjection, bool depthTest, FrameStats& stats,
              const std::optional<Rect>& bounds = std::nullopt);
    /// Builds each program for the target that is bound, as Draw would use it there with that depth test, so that a
    /// software rasteriser does not build it in the frame that first needs it. Draws nothing.
    void Warm(bool depthTest);
    /// Copies what is new in the atlas to the textures. Draw does too, but a texture changed after the frame's first
    /// drawing makes the software rasteriser finish all that is queued before the copy, so call this first.
    void UpdateTextures();

private:
    /// The texture of the shared pages, grown to hold that many.
    const TextureArray& SharedPages(int layers);

    Program plain_, textured_, withEffects_;
    VertexArray layout_;
    Buffer vertices_, indices_;
    std::unique_ptr<TextureArray> shared_;  // a layer for each slot
    std::map<int, TextureArray> textures_;  // of pages of their own, by number
    TextureArray blank_{{1, 1}, 1};         // a page's kind, for Warm
};

}  // namespace lanehop::gl
