// Hands a rasteriser that runs on the processor what has been queued, every so many triangles.
#pragma once

namespace lanehop::gl {

/// A software rasteriser only bins the triangles of a draw call, and starts to fill them when the queue is flushed:
/// left to the end of the frame, every pixel waits for the last triangle to be binned. Handed over in parts, the
/// first part is filled on the rasteriser's threads while the next is binned. A GPU draws as the calls come, and on a
/// tiled one a flush mid-frame would cost a pass over the tiles, so it is left alone.
class HandOver {
public:
    HandOver();

    /// Counts the triangles of a call just made, and hands the queue over once enough have gathered.
    void After(int triangles);

private:
    bool onProcessor_;
    int queued_ = 0;
};

}  // namespace lanehop::gl
