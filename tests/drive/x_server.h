// An X server of the test's own, with no window manager, for tests of a real window.
#pragma once

#include <csignal>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>

#include <dlfcn.h>
#include <link.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace lanehop {

/// Sets DISPLAY for as long as it lives.
class XServer {
public:
    XServer() {
        int ready[2];
        if (pipe(ready) != 0) throw std::runtime_error("no pipe");
        const std::string descriptor = std::to_string(ready[1]);
        const char* arguments[] = {"Xvfb",       "-displayfd", descriptor.c_str(), "-screen", "0",
                                   "800x900x24", "-noreset",   "-nolisten",        "tcp",     nullptr};
        if (posix_spawnp(&process_, "Xvfb", nullptr, nullptr, const_cast<char**>(arguments), environ) != 0)
            throw std::runtime_error("Xvfb is not installed");
        close(ready[1]);
        std::string display = ":";
        for (char digit; read(ready[0], &digit, 1) == 1 && digit != '\n';) display += digit;
        close(ready[0]);
        setenv("DISPLAY", display.c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
    }
    ~XServer() {
        kill(process_, SIGTERM);
        waitpid(process_, nullptr, 0);
    }

private:
    pid_t process_ = 0;
};

/// Mesa's software driver is unloaded with the window, and with it the globals through which it still reaches what it
/// allocated; the leak check at exit would take that for leaks. Call it once a window is open.
inline void KeepTheGlDriverLoaded() {
    dl_iterate_phdr(
        [](dl_phdr_info* library, std::size_t, void*) {
            if (std::string_view(library->dlpi_name).ends_with("_dri.so"))
                dlopen(library->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
}

}  // namespace lanehop
