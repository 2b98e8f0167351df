// Takes the picture of a level that the server has asked for, and sends it when that level is won.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/picture.h"
#include "net/message.h"
#include "toolkit/context/singleton.h"

namespace lanehop {

struct CSLevelPreviewRsp : WithFields<CSLevelPreviewRsp, CSMessage> {
    std::string GetEvent() const override { return "cs_level_preview_rsp"; }

    std::string level_data;           // in its stored form
    std::vector<std::uint8_t> image;  // a JPEG file
};
BOOST_DESCRIBE_STRUCT(CSLevelPreviewRsp, (VMessage), (level_data, image))

class ScreenshotHandler : public PersistentSingleton<ScreenshotHandler> {
public:
    /// Photographs the level being played, shortly after its start, unless it has been left by then.
    void CaptureAndSendScreenshot() { StartRoutine(Capture()); }
    /// `levelData` is the stored text of the level just won. The request stays open unless the picture shows that
    /// level, is the one asked for, and can be sent.
    void SendScreenshot(const std::string& levelData);

    /// The screen, scaled down and cut to the board.
    Picture PreviewOf(const Picture& screen);

private:
    Routine Capture();

    float scaleFactor_ = 0.3f;
    std::vector<std::uint8_t> screenshotBytes_;
    std::string shownText_, shownStoredText_;
};

}  // namespace lanehop
