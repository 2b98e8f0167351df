/*
 * Checks that art hidden by a mask rasterises nothing when painted, and that preparing it ahead
 * leaves nothing to do at its first showing, by counting fresh patches in the atlas.
 */
#include "engine/ui/canvas.h"

#include "engine/render/atlas.h"
#include "engine/render/draw_list.h"
#include "engine/ui/group.h"
#include "engine/ui/image.h"
#include "support/ui_test.h"

namespace lanehop {
namespace {

using Canvases = UiTest;

std::size_t FreshPatches() {
    std::size_t count = 0;
    for (const auto& [number, page] : Atlas::Shared().Pages()) count += page.fresh.size();
    return count;
}

TEST_F(Canvases, ArtThatAMaskHidesCanBePreparedSoThatItsFirstShowingRasterisesNothing) {
    // The atlas is shared, so patches from elsewhere would spoil the count of zero below.
    Atlas::Shared().Clear();
    ui::Node& window = ui::AddNode(canvas).Size(200, 200);
    window.Add<ui::Mask>();
    // The star's lower edge, at 940, is far above the mask's top edge at 100.
    ui::Image& star = ui::AddImage(window, "particles/star").Size(120, 120).At(0, 1000);
    RunFrames(1);
    DrawList list;
    const auto paint = [&] {
        list.Reset(1);
        canvas.Get<ui::Canvas>()->Paint(list, nullptr);
    };
    paint();
    ASSERT_EQ(FreshPatches(), 0u) << "hidden art is not drawn";

    ui::PrepareArt(ui::ElementsOf(window));
    const std::size_t prepared = FreshPatches();
    EXPECT_GT(prepared, 0u);
    star.At(0, 0);
    RunFrames(1);
    paint();
    EXPECT_EQ(FreshPatches(), prepared);
}

}  // namespace
}  // namespace lanehop
