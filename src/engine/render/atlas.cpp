/*
 * Turns requests for sprites and letters into regions of pages, rasterising what is missing. New
 * pixels go through Insert, which gets room from Allocate and leaves a patch in the page's `fresh`
 * list. Work given to threads waits as futures in the two pending maps until TakeFinished or a
 * Find outside background mode moves it into the atlas. Lookups reset a page's idle count and Trim
 * raises it, so Trim belongs once in each frame.
 */
#include "engine/render/atlas.h"

#include "engine/base/immortal.h"
#include "engine/base/log.h"
#include "engine/render/glyphs.h"

namespace lanehop {
namespace {

constexpr int kPageSide = Atlas::kSharedSide;
/// A picture of more pixels, or longer than a page, gets a page to itself.
constexpr int kLargestShared = 640 * 640;
// Three shared pages' worth, though pages of one large picture count towards it too.
constexpr int kPixelBudget = 3 * kPageSide * kPageSide;
/// Over the budget, a page that no frame has used for this many goes: ten seconds, so that art prepared ahead for a
/// page that shows later is still there when it shows.
constexpr int kIdleFramesKept = 600;
// Both limits are in pixels along a sprite's longer side. A sprite near the upper one exceeds a
// shared page and gets its own.
constexpr float kLongestSide = 4000;
constexpr float kShortestSide = 16;

/// Resolutions come in steps of the square root of two, so that a growing sprite is not redrawn at every frame.
constexpr float kStepsPerDoubling = 2;
/// How far into the next step a sprite may be enlarged before it looks soft.
constexpr float kStepSlack = 0.3f;

/// Each letter's field takes about a millisecond to work out, so the printable ones that are not yet needed are started
/// a few at a frame.
constexpr int kLettersAheadPerFrame = 2;

/// Repeats the outermost pixels once, so that filtering never reaches a neighbour.
Picture WithRim(const Picture& picture) {
    // Columns 0 and 1 of the result both show column 0 of the picture, and the last two both show
    // its last; rows work alike.
    Picture rimmed(picture.width + 2, picture.height + 2);
    for (int y = 0; y < rimmed.height; ++y)
        for (int x = 0; x < rimmed.width; ++x)
            rimmed.At(x, y) =
                picture.At(std::clamp(x - 1, 0, picture.width - 1), std::clamp(y - 1, 0, picture.height - 1));
    return rimmed;
}

std::optional<glm::ivec2> Shelve(Atlas::Page& page, glm::ivec2 size) {
    // A shelf may be only moderately taller than the picture, or low pictures would waste tall
    // shelves. One made for height 22 is 24 high (22 * 9 / 8) and later takes heights 11 to 24.
    auto shelf = std::ranges::find_if(page.shelves, [&](const Atlas::Page::Shelf& s) {
        return s.height >= size.y && s.height <= size.y * 3 / 2 + 8 && s.filled + size.x <= page.size.x;
    });
    if (shelf == page.shelves.end()) {
        // New shelves go below the last one, so back() must stay the lowest. The height is cut to
        // what the page has left.
        const int top = page.shelves.empty() ? 0 : page.shelves.back().top + page.shelves.back().height;
        if (size.x > page.size.x || top + size.y > page.size.y) return std::nullopt;
        shelf = page.shelves.insert(shelf, {.top = top, .height = std::min(size.y * 9 / 8, page.size.y - top)});
    }
    return glm::ivec2(std::exchange(shelf->filled, shelf->filled + size.x), shelf->top);
}

}  // namespace

Atlas& Atlas::Shared() { return Immortal<Atlas>(); }

AtlasRegion Atlas::Find(Sprite sprite, float scale) {
    if (!sprite) return {};
    const float side = std::max(sprite.Size().x, sprite.Size().y);
    const float most = std::min(sprite.MaxScale(), kLongestSide / side);
    // The lower limit gives way when `most` is smaller still, as clamp needs its bounds in order.
    // An infinite or NaN scale counts as 1.
    scale = std::isfinite(scale) ? std::clamp(scale, std::min(kShortestSide / side, most), most) : 1;
    // Scale 1.1 gives ceil(0.275 - 0.3) = 0, so the picture at resolution 1 is enlarged a little;
    // scale 1.2 gives ceil(0.526 - 0.3) = 1, a resolution of about 1.41.
    const int step = static_cast<int>(std::ceil(std::log2(scale) * kStepsPerDoubling - kStepSlack));

    // Keys sort by sprite, then step, so this finds the coarsest picture that is fine enough. One
    // step finer also serves; anything finer than that is passed over for a new picture.
    auto found = sprites_.lower_bound({sprite.Id(), step});
    if (found == sprites_.end() || found->first.first != sprite.Id() || found->first.second > step + 1) {
        const Key key(sprite.Id(), step);
        const float resolution = std::min(std::exp2(step / kStepsPerDoubling), kLongestSide / side);
        auto pending = pending_.find(key);
        // Emoji never go to a worker here: they are rasterised at once, even in background mode.
        if (inBackground && !sprite.IsEmoji()) {
            if (pending == pending_.end())
                pending_.emplace(key, std::async(std::launch::async, [=] { return sprite.Rasterise(resolution); }));
            return {};
        }
        if (pending != pending_.end()) {
            const AtlasRegion region = Add(key, pending->second);
            pending_.erase(pending);
            found = sprites_.find(key);
            // Add has logged a failure and stored nothing, so the region is empty and a later
            // request starts over.
            if (found == sprites_.end()) return region;
        } else {
            found = sprites_.emplace(key, Insert(sprite.Rasterise(resolution))).first;
        }
    }
    MarkUsed(found->second);
    return found->second;
}

void Atlas::TakeFinished() {
    for (auto entry = pending_.begin(); entry != pending_.end();) {
        // A wait of zero only asks whether the worker is done, so unfinished work does not hold up
        // the frame.
        if (entry->second.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            ++entry;
            continue;
        }
        Add(entry->first, entry->second);
        entry = pending_.erase(entry);
    }
    for (auto entry = pendingLetters_.begin(); entry != pendingLetters_.end();) {
        if (entry->second.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            ++entry;
            continue;
        }
        AddLetter(entry->first, entry->second.get());
        entry = pendingLetters_.erase(entry);
    }
}

AtlasRegion Atlas::Add(Key key, std::future<Picture>& pending) {
    try {
        Picture picture = pending.get();
        if (const auto found = sprites_.find(key); found != sprites_.end()) return found->second;
        return sprites_.emplace(key, Insert(picture)).first->second;
    } catch (const std::exception& error) {
        Log::Error("[Atlas] A picture could not be rasterised: {}", error.what());
        return {};
    }
}

void Atlas::PrepareLetters() {
    // Letters already known or under way do not count towards the limit, and nextLetter_ carries
    // the position over to the next call.
    for (int made = 0; made < kLettersAheadPerFrame && nextLetter_ <= kLastLetterAhead; ++nextLetter_) {
        if (glyphs_.contains(nextLetter_) || pendingLetters_.contains(nextLetter_)) continue;
        StartLetter(nextLetter_);
        ++made;
    }
}

void Atlas::StartLetter(char32_t code) {
    // LaterField is called on this thread; what it returns runs on the worker.
    pendingLetters_.emplace(code, std::async(std::launch::async, Glyphs::LaterField(code)));
}

void Atlas::AddLetter(char32_t code, const Glyphs::Field& field) {
    // The entry is made even for a letter without pixels, which keeps it from being worked out
    // again and lets Find rely on at().
    Glyph& glyph = glyphs_[code];
    if (!field.picture.pixels.empty()) glyph = {Insert(field.picture), field.bounds};
}

const Atlas::Glyph& Atlas::Find(char32_t code) {
    if (!glyphs_.contains(code)) {
        const auto pending = pendingLetters_.find(code);
        if (inBackground) {
            if (pending == pendingLetters_.end()) StartLetter(code);
            static const Glyph kBlank;
            return kBlank;
        }
        if (pending != pendingLetters_.end()) {
            AddLetter(code, pending->second.get());
            pendingLetters_.erase(pending);
        } else {
            AddLetter(code, Glyphs::RenderField(code));
        }
    }
    // The reference stays good while other letters are added, but not after Trim or Clear removes
    // this one.
    Glyph& glyph = glyphs_.at(code);
    MarkUsed(glyph.region);
    return glyph;
}

void Atlas::Trim() {
    int pixels = 0;
    for (const auto& [number, page] : pages_) pixels += page.size.x * page.size.y;
    const auto idle = [](const auto& entry) { return entry.second.idleFrames >= kIdleFramesKept; };
    if (pixels > kPixelBudget && std::erase_if(pages_, idle) > 0) {
        // Entries must go along with their page, or MarkUsed would look up a page number that no
        // longer exists and throw.
        const auto dropped = [&](const AtlasRegion& region) { return region.page && !pages_.contains(*region.page); };
        std::erase_if(sprites_, [&](const auto& entry) { return dropped(entry.second); });
        // The printable letters that went are worked out again ahead of need.
        if (std::erase_if(glyphs_, [&](const auto& entry) { return dropped(entry.second.region); }) > 0)
            nextLetter_ = kFirstLetterAhead;
    }
    for (auto& [number, page] : pages_) ++page.idleFrames;
}

void Atlas::Clear() {
    pending_.clear();  // each waits for its worker
    pendingLetters_.clear();
    pages_.clear();
    sprites_.clear();
    glyphs_.clear();
    nextLetter_ = kFirstLetterAhead;
}

AtlasRegion Atlas::Insert(const Picture& picture) {
    const glm::ivec2 size(picture.width, picture.height);
    const auto [number, corner] = Allocate(size + 2);
    Page& page = pages_.at(number);
    page.fresh.push_back({corner, WithRim(picture)});
    // The corner is that of the rim, hence the + 1. Rows count downwards, so the bottom has the
    // larger v: a 30 by 20 picture at corner (0, 0) of a shared page gets `min` (1, 21) / 2048 and
    // `max` (31, 1) / 2048.
    const Vec2 topLeft = Vec2(corner + 1) / Vec2(page.size), bottomRight = Vec2(corner + 1 + size) / Vec2(page.size);
    return {number, {{topLeft.x, bottomRight.y}, {bottomRight.x, topLeft.y}}, page.slot};
}

std::pair<int, glm::ivec2> Atlas::Allocate(glm::ivec2 size) {
    // The size includes the rim. A page made for one picture is filled by it entirely, so the
    // search below finds no room there.
    const bool shared = size.x * size.y <= kLargestShared && std::max(size.x, size.y) <= kPageSide;
    if (shared)
        for (auto& [number, page] : pages_)
            if (const auto corner = Shelve(page, size)) return {number, *corner};
    std::optional<int> slot;
    // Takes the lowest slot that no page holds. Slots are used again after Trim drops a page,
    // whereas page numbers only rise.
    for (int free = 0; shared && !slot; ++free)
        if (std::ranges::none_of(pages_, [&](const auto& entry) { return entry.second.slot == free; })) slot = free;
    Page& page = pages_[nextPage_] = {.size = shared ? glm::ivec2(kPageSide) : size, .slot = slot};
    // Shelve cannot fail here: the page is empty and at least as large as the picture.
    return {nextPage_++, *Shelve(page, size)};
}

void Atlas::MarkUsed(const AtlasRegion& region) {
    if (region.page) pages_.at(*region.page).idleFrames = 0;
}

}  // namespace lanehop
