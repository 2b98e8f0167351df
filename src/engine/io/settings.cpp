#include "engine/io/settings.h"

#include <optional>

#include "engine/base/immortal.h"
#include "engine/io/files.h"
#include "engine/io/record.h"

namespace lanehop {

AppSettings& Settings() {
    auto& settings = Immortal<std::optional<AppSettings>>();
    if (!settings) ReloadSettings();
    return *settings;
}

void ReloadSettings() {
    Immortal<std::optional<AppSettings>>() = FromJson<AppSettings>(Files::ReadAsset("settings.json"));
}

}  // namespace lanehop
