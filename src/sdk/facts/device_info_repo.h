// The device and the app as the services know them. Read once, then fixed.
#pragma once

#include <string>

namespace lanehop {

/// Texts are in lower case, but for the id and the language.
struct VDeviceFacts {
    std::string PackageName, GameName, AppVersion;
    std::string Platform = "android";
    std::string SdkCoreVersion = "2.2.4";
    std::string DeviceName, DeviceOs, DeviceModel, DeviceGpu, DeviceCpu;
    int ScreenWidth = 0, ScreenHeight = 0;
    float ScreenDpi = 0;
    /// As in "English".
    std::string Language;

    // The services' hosts, copied so that worker threads need not read the settings. Empty: there is no such service.
    std::string AnalyticsHost, AbTestingHost;
};

/// Safe on any thread once Init has run.
namespace VDeviceInfoRepo {

/// Reads the facts, and writes a new install's id to disk at once. Vespar::Start calls it.
void Init();

const VDeviceFacts& Facts();
/// The same for the life of an install.
std::string DeviceId();

}  // namespace VDeviceInfoRepo

}  // namespace lanehop
