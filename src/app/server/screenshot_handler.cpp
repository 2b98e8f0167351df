/*
 * Photographs a level shortly after its start and keeps the small JPEG until the level is won. The
 * routine stores the picture together with two texts that identify its level, with no wait between
 * them, so an abandoned capture leaves the earlier three still matching. Sending compares those
 * texts with the level won and with the one the server asked for, and closes the request once the
 * message has been handed over.
 */
#include "app/server/screenshot_handler.h"

#include "app/server/server_wiring.h"
#include "core/game/game_manager.h"
#include "core/level/load_level_extensions.h"
#include "engine/render/renderer.h"
#include "player/config/game_context.h"
#include "toolkit/scene/load_scene_manager.h"

namespace lanehop {
namespace {

constexpr float kSecondsBeforeCapture = 1.25f;

// In pixels of the scaled picture.
constexpr int kLeastWidth = 432, kLeastHeight = 768, kWidestUncut = 500;
constexpr int kCutAtTop = 280, kCutAtBottom = 120;

constexpr int kFirstQuality = 30, kQualityStep = 5, kLastQuality = 15;
constexpr std::size_t kTargetBytes = 20 << 10;

/// Bilinear; `at` runs from 0 to 1 each way.
Picture::Pixel Sample(const Picture& picture, Vec2 at) {
    const glm::ivec2 last(picture.width - 1, picture.height - 1);
    // On a picture 4 pixels wide, 0.5 falls at 1.5, so pixels 1 and 2 count half each.
    const Vec2 place = at * Vec2(last), weight = glm::fract(place);
    // At 1 the place is the last pixel itself, so its neighbour is held inside the picture.
    const glm::ivec2 low(place), high = glm::min(low + 1, last);
    const auto along = [&](int y) {
        return glm::mix(glm::vec4(picture.At(low.x, y)), glm::vec4(picture.At(high.x, y)), weight.x);
    };
    return glm::round(glm::mix(along(low.y), along(high.y), weight.y));
}

std::vector<std::uint8_t> ToSmallJpeg(const Picture& picture) {
    for (int quality = kFirstQuality;; quality -= kQualityStep) {
        auto jpeg = picture.ToJpeg(quality);
        // Tries 30, 25, 20 and 15, and returns the last whatever its size. The steps must land
        // exactly on the last quality, or this test would not end the loop.
        if (jpeg.size() <= kTargetBytes || quality == kLastQuality) return jpeg;
    }
}

}  // namespace

Routine ScreenshotHandler::Capture() {
    const Handle<GameManager> level = GameManager::Instance();
    // Copied before the waits, since the level may change meanwhile; the handle then tells whether
    // it is still there.
    std::string text = LoadLevelExtensions::LevelText(), storedText = LoadLevelExtensions::levelTextCache();
    co_await WaitSeconds(kSecondsBeforeCapture);
    co_await EndOfFrame();
    if (!level || LoadSceneManager::IsLoading()) co_return;

    screenshotBytes_ = ToSmallJpeg(PreviewOf(Renderer::Capture()));
    shownText_ = std::move(text);
    shownStoredText_ = std::move(storedText);
}

Picture ScreenshotHandler::PreviewOf(const Picture& screen) {
    // A wide screen is scaled by its height: 1920 by 1080 becomes 1365 by 768, and is then cut to
    // 432 wide. A 1080 by 1920 screen at 0.3 would be 324 by 576, so the least sizes make it 432
    // by 768. Both give a block 368 high.
    if (screen.height < screen.width) scaleFactor_ = static_cast<float>(kLeastHeight) / screen.height;
    const int width = std::max(RoundToInt(scaleFactor_ * screen.width), kLeastWidth);
    const int height = std::max(RoundToInt(scaleFactor_ * screen.height), kLeastHeight);

    Picture block(width <= kWidestUncut ? width : kLeastWidth, height - kCutAtTop - kCutAtBottom);
    // Centres the cut: for width 1365 it starts at 682 - 216 = 466. If the width is uncut, this is
    // 0.
    const int left = width / 2 - block.width / 2;
    for (int y = 0; y < block.height; ++y)
        for (int x = 0; x < block.width; ++x)
            block.At(x, y) = Sample(screen, Vec2(left + x, kCutAtTop + y) / Vec2(width - 1, height - 1));
    return block;
}

void ScreenshotHandler::SendScreenshot(const std::string& levelData) {
    // Two forms of the text are compared, the stored one with the level won and the other with the
    // server's request.
    const bool isWanted = levelData == shownStoredText_ && GameContext::levelDataCache() == shownText_;
    if (screenshotBytes_.empty() || !isWanted || !IsServerConnected()) return;

    CSLevelPreviewRsp preview;
    preview.level_data = levelData;
    preview.image = screenshotBytes_;
    preview.Send();
    GameContext::SetSendScreenShot(false);
    GameContext::SetLevelDataCache("");
    Log::Error("--------------------- Send ScreenShoot --------------------- levelData : {}", levelData);
}

}  // namespace lanehop
