// Packs sprites and letters into a few large pages, each rasterised when first asked for. Needs no GL:
// the renderer copies what is new into its textures.
#pragma once

#include <cstddef>
#include <future>
#include <map>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/render/glyphs.h"
#include "engine/render/picture.h"
#include "engine/render/sprite.h"

namespace lanehop {

struct AtlasRegion {
    std::optional<int> page;  // none: plain white
    Rect uv;                  // `min` is the picture's bottom left
    /// Of a shared page, which lies in a slot that no other page holds while it lives; none for a page of one large
    /// picture. Shared pages can be layers of one texture, so that a draw call reaches all of them.
    std::optional<int> slot;
};

class Atlas {
public:
    struct Glyph {
        AtlasRegion region;  // of no page for a blank
        Rect bounds;         // in ems from the pen
    };
    struct Patch {
        glm::ivec2 corner;
        Picture picture;
    };
    struct Page {
        struct Shelf {
            int top, height, filled;
        };
        glm::ivec2 size;
        std::optional<int> slot;  // as in AtlasRegion
        std::vector<Shelf> shelves;
        std::vector<Patch> fresh;  // not in the texture yet
        int idleFrames = 0;        // Trims since a frame last used it
    };

    static Atlas& Shared();

    /// The sprite at a resolution that suits showing it at `scale` pixels to a unit.
    AtlasRegion Find(Sprite sprite, float scale);
    /// While on, Find starts rasterising a picture or a letter that it lacks on a worker thread and gives a blank
    /// region: for art that is prepared ahead. Either joins the atlas at TakeFinished, or when Find needs it.
    bool inBackground = false;
    /// Call between frames: adds the pictures that the workers have finished.
    void TakeFinished();
    const Glyph& Find(char32_t code);

    /// Call between frames. Once the pages outgrow their memory, drops those that no recent frame has used.
    void Trim();
    /// Call between frames: starts a few more of the printable letters on worker threads, so that the first popup to
    /// show many new ones has no wait for them. They join the atlas at TakeFinished, or when Find needs them.
    void PrepareLetters();
    /// Shared pages are all this size.
    static constexpr int kSharedSide = 2048;
    /// By number. A number is never given twice.
    std::map<int, Page>& Pages() { return pages_; }
    void Clear();

private:
    AtlasRegion Insert(const Picture& picture);
    std::pair<int, glm::ivec2> Allocate(glm::ivec2 size);
    void MarkUsed(const AtlasRegion& region);

    std::map<int, Page> pages_;
    int nextPage_ = 0;
    using Key = std::pair<const void*, int>;  // a sprite and a resolution step
    AtlasRegion Add(Key key, std::future<Picture>& pending);

    std::map<Key, AtlasRegion> sprites_;
    std::map<Key, std::future<Picture>> pending_;
    std::unordered_map<char32_t, Glyph> glyphs_;
    std::unordered_map<char32_t, std::future<Glyphs::Field>> pendingLetters_;
    void AddLetter(char32_t code, const Glyphs::Field& field);
    void StartLetter(char32_t code);
    static constexpr char32_t kFirstLetterAhead = U' ', kLastLetterAhead = U'~';
    char32_t nextLetter_ = kFirstLetterAhead;  // the next printable letter to render ahead of need
};

}  // namespace lanehop
