/*
 * Starts the desktop's opener for an address, after checking that the address begins with an
 * accepted scheme.
 */
#include "platform/browser.h"

#include <algorithm>
#include <string_view>
#include <thread>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/base/log.h"

namespace lanehop {
namespace {

constexpr std::string_view kSchemes[] = {"https://", "http://", "market://", "mailto:"};

class DesktopBrowser : public IBrowser {
    bool Open(const std::string& url) override {
        // Local copies, because the argument array needs writable character pointers and url is
        // const.
        std::string opener = "xdg-open", address = url;
        char* const arguments[] = {opener.data(), address.data(), nullptr};
        pid_t child = 0;
        // Zero means that the opener was started, so true does not promise that a page appeared.
        if (posix_spawnp(&child, opener.c_str(), nullptr, nullptr, arguments, environ) != 0) return false;
        // The opener may live as long as the browser does, so the game must not wait for it.
        std::thread([child] { waitpid(child, nullptr, 0); }).detach();
        return true;
    }
};

}  // namespace

std::unique_ptr<IBrowser> IBrowser::MakeStandIn() { return std::make_unique<DesktopBrowser>(); }

bool Browser::OpenUrl(const std::string& url) {
    const bool allowed =
        std::ranges::any_of(kSchemes, [&](std::string_view scheme) { return url.starts_with(scheme); });
    if (allowed && IBrowser::Current().Open(url)) return true;
    Log::Warning("Could not open {}", url);
    return false;
}

}  // namespace lanehop
