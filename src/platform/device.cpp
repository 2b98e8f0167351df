/*
 * Gathers a desktop machine's facts from uname, system files, SDL, the current GL context and the
 * locale variables. Facts builds the whole struct anew on each call, so the display and graphics
 * fields fill in once video and a context are up. Language and region are cut from the same locale
 * text.
 */
#include "platform/device.h"

#include <cstdlib>
#include <fstream>

#include <GLES3/gl3.h>
#include <SDL.h>
#include <fmt/format.h>
#include <sys/utsname.h>

namespace lanehop {
namespace {

constexpr std::pair<std::string_view, std::string_view> kLanguages[] = {
    {"ar", "Arabic"},  {"de", "German"},     {"en", "English"},    {"es", "Spanish"},  {"fr", "French"},
    {"hi", "Hindi"},   {"id", "Indonesian"}, {"it", "Italian"},    {"ja", "Japanese"}, {"ko", "Korean"},
    {"nl", "Dutch"},   {"pl", "Polish"},     {"pt", "Portuguese"}, {"ru", "Russian"},  {"vi", "Vietnamese"},
    {"tr", "Turkish"}, {"th", "Thai"},       {"zh", "Chinese"}};

/// The rest of the file's first line that starts with `prefix`.
std::string LineAfter(const char* path, std::string_view prefix = {}) {
    std::ifstream file(path);
    // A file that cannot be opened yields no lines and so an empty result, as when nothing
    // matches. The default empty prefix takes the first line whole.
    for (std::string line; std::getline(file, line);)
        if (line.starts_with(prefix)) return line.substr(prefix.size());
    return {};
}

/// Such as "vi_VN.UTF-8".
std::string_view LocaleName() {
    // A variable set to an empty text is passed over like an unset one.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(variable); value && *value) return value;
    return {};
}

void ReadDisplay(DeviceFacts& facts) {
    if (SDL_DisplayMode mode; SDL_WasInit(SDL_INIT_VIDEO) && SDL_GetCurrentDisplayMode(0, &mode) == 0) {
        facts.screenWidth = mode.w;
        facts.screenHeight = mode.h;
        SDL_GetDisplayDPI(0, &facts.screenDpi, nullptr, nullptr);
    }
    // glGetString needs a current context, so without one the field stays empty.
    if (SDL_GL_GetCurrentContext()) facts.graphicsDevice = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
}

class DesktopDevice : public IDevice {
    DeviceFacts Facts() const override {
        utsname system{};
        uname(&system);
        DeviceFacts facts{
            .name = system.nodename,
            .type = "Desktop",
            .model = LineAfter("/sys/class/dmi/id/product_name"),
            .operatingSystem = fmt::format("{} {}", system.sysname, system.release),
            .processor = LineAfter("/proc/cpuinfo", "model name\t: "),
            .graphicsApi = "OpenGLES3",
            .memoryMegabytes = SDL_GetSystemRAM(),
        };
        if (facts.model.empty()) facts.model = "PC";
        for (const auto& [code, language] : kLanguages) {
            // A locale such as "C.UTF-8" matches no code and leaves the struct's defaults,
            // "English" and "en".
            if (LocaleName().substr(0, LocaleName().find('_')) != code) continue;
            facts.languageCode = code;
            facts.language = language;
        }
        ReadDisplay(facts);
        return facts;
    }

    std::optional<std::string> Region() const override {
        const std::string_view locale = LocaleName().substr(0, LocaleName().find_first_of(".@"));
        // "vi_VN.UTF-8" is cut to "vi_VN": the separator is at 2, 5 - 2 is 3, and "VN" is
        // returned. "es_419" leaves 4 and gives nothing.
        const auto separator = locale.find('_');
        if (separator == locale.npos || locale.size() - separator != 3) return std::nullopt;
        return std::string(locale.substr(separator + 1));
    }
};

}  // namespace

std::unique_ptr<IDevice> IDevice::MakeStandIn() { return std::make_unique<DesktopDevice>(); }

}  // namespace lanehop
