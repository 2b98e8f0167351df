#include "drive/run.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>

#include <sys/mman.h>
#include <unistd.h>

#include "engine/io/files.h"
#include "engine/io/record.h"

namespace lanehop::drive {
namespace {

/// Names the file in memory that holds the run. The script travels in it too, since standard input is used up.
constexpr const char* kVariable = "LANEHOP_DRIVE_RUN";

}  // namespace

void HandOver(const Run& run) {
    std::fflush(nullptr);
    close_range(STDERR_FILENO + 1, ~0u, CLOSE_RANGE_CLOEXEC);  // sockets and locks must end with the old game

    const std::string file = fmt::format("/proc/self/fd/{}", memfd_create("run", 0));
    if (std::ofstream(file) << ToJson(run) << std::flush) {
        setenv(kVariable, file.c_str(), 1);
        const auto program = std::filesystem::read_symlink("/proc/self/exe");
        execl(program.c_str(), program.c_str(), nullptr);
    }
    throw std::system_error(errno, std::generic_category(), "could not restart");
}

std::optional<Run> InheritedRun() {
    const char* file = std::getenv(kVariable);
    if (!file) return std::nullopt;
    Run run = FromJson<Run>(Files::Read(file).value());
    unsetenv(kVariable);
    return run;
}

}  // namespace lanehop::drive
