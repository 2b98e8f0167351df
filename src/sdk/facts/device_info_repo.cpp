/*
 * Reads the device and app facts into one process-wide struct and settles the install's id in the
 * data pool. Init does both up front; Facts and DeviceId also work on first use without it.
 */
#include "sdk/facts/device_info_repo.h"

#include <boost/algorithm/string/case_conv.hpp>

#include "engine/io/settings.h"
#include "platform/device.h"
#include "sdk/facts/random_id.h"
#include "sdk/storage/v_data_pool.h"

namespace lanehop::VDeviceInfoRepo {
namespace {

constexpr char kDeviceIdKey[] = "VDeviceInfoRepo_Device_Id";
constexpr std::size_t kShortestId = 4;
constexpr int kRandomIdDigits = 40;

// The classic locale keeps the result the same whatever language the device is set to.
std::string Lower(const std::string& text) { return boost::to_lower_copy(text, std::locale::classic()); }

// Platform and SdkCoreVersion are not named here and so keep the defaults from the struct.
VDeviceFacts ReadFacts() {
    const DeviceFacts device = Device::Facts();
    const AppSettings& app = Settings();
    return {
        .PackageName = Lower(app.packageName),
        .GameName = Lower(app.gameName),
        .AppVersion = Lower(app.version),
        .DeviceName = Lower(device.name),
        .DeviceOs = Lower(device.operatingSystem),
        .DeviceModel = Lower(device.model),
        .DeviceGpu = Lower(device.graphicsDevice),
        .DeviceCpu = Lower(device.processor),
        .ScreenWidth = device.screenWidth,
        .ScreenHeight = device.screenHeight,
        .ScreenDpi = device.screenDpi,
        .Language = device.language,
        .AnalyticsHost = app.analyticsHost,
        .AbTestingHost = app.abTestingHost,
    };
}

/// The id is also the login, so the fallback is random: one made from the hardware would be shared by like devices.
std::string ChooseId() {
    const DeviceFacts device = Device::Facts();
    // The first usable id wins. "abc" is too short, and "Unknown" is refused in any letter case;
    // the id itself is returned with its case unchanged.
    for (const std::string& id : {device.secureId, device.advertisingId})
        if (id.size() >= kShortestId && Lower(id) != "unknown") return id;
    return RandomHex(kRandomIdDigits);
}

struct Known : VSingleton<Known> {
    VDeviceFacts facts = ReadFacts();
};

}  // namespace

void Init() {
    Known::Instance().facts = ReadFacts();
    // Called for its side effect: the id must be in the pool before SaveData writes it out.
    DeviceId();
    VDataPool::Instance().SaveData();
}

const VDeviceFacts& Facts() { return Known::Instance().facts; }

std::string DeviceId() {
    VDataPool& pool = VDataPool::Instance();
    // Looking first avoids running ChooseId when an id is already stored, since arguments are
    // evaluated before the call.
    const auto stored = pool.GetOrDefault<std::string>(kDeviceIdKey, "");
    return stored.empty() ? pool.GetOrSet(kDeviceIdKey, ChooseId()) : stored;
}

}  // namespace lanehop::VDeviceInfoRepo
