// What the game may know about the device it runs on.
#pragma once

#include <optional>
#include <string>

#include "platform/service.h"

namespace lanehop {

struct DeviceFacts {
    std::string name;                     // given by its owner
    std::string secureId, advertisingId;  // given by a phone; empty on the desktop
    std::string type;                     // "Desktop" or "Handheld"
    std::string model;
    std::string operatingSystem;
    std::string processor;
    std::string graphicsDevice;  // empty while there is no window
    std::string graphicsApi;
    std::string language = "English";
    std::string languageCode = "en";
    int screenWidth = 0;  // pixels
    int screenHeight = 0;
    float screenDpi = 0;
    int memoryMegabytes = 0;
};

class IDevice : public Service<IDevice> {
public:
    /// Reads the system's files, the display and the locale.
    static std::unique_ptr<IDevice> MakeStandIn();

    virtual DeviceFacts Facts() const = 0;
    virtual std::optional<std::string> Region() const = 0;
};

namespace Device {

/// Read afresh at each call. Main thread only.
inline DeviceFacts Facts() { return IDevice::Current().Facts(); }
/// Two capitals such as "VN", or nothing when the device does not say.
inline std::optional<std::string> Region() { return IDevice::Current().Region(); }

}  // namespace Device

}  // namespace lanehop
