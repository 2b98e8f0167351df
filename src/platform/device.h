// What the game may know about the device it runs on, and about itself.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/service.h"

namespace lanehop {

struct DeviceFacts {
    std::string name;      // given by its owner
    std::string uniqueId;  // stable on this device; empty when it has none
    std::string type;      // "Desktop" or "Handheld"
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
    int refreshRate = 60;  // Hz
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

inline constexpr std::string_view kProductName = "Lane Hop";
inline constexpr std::string_view kPackageName = "com.lanehop.game";
/// Such as "0.1.0".
std::string_view AppVersion();

/// Read afresh at each call. Main thread only.
inline DeviceFacts Facts() { return IDevice::Current().Facts(); }
/// Two capitals such as "VN", or nothing when the device does not say.
inline std::optional<std::string> Region() { return IDevice::Current().Region(); }

}  // namespace Device

}  // namespace lanehop
