/*
 * Settles where the assets and the player's data lie; the asset path is fixed once found, while
 * the data folder can be changed and is guarded by a mutex.
 */
#include "engine/io/paths.h"

#include <cstdlib>
#include <mutex>

#include "engine/base/immortal.h"

namespace lanehop::Paths {
namespace {

namespace fs = std::filesystem;

fs::path DefaultData() {
    // A relative or empty XDG_DATA_HOME is passed over.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') return fs::path(xdg) / "lanehop";
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share/lanehop";
    return fs::absolute("lanehop-data");
}

struct State {
    // For "/opt/game/bin/run" this gives "/opt/game/assets".
    const fs::path assets = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "assets";
    std::mutex mutex;
    fs::path data = DefaultData();
};

}  // namespace

const fs::path& Assets() { return Immortal<State>().assets; }

fs::path Data() {
    State& state = Immortal<State>();
    const std::scoped_lock lock(state.mutex);
    // Returned as a copy, since SetData may replace the path once the lock is gone.
    return state.data;
}

void SetData(const fs::path& folder) {
    State& state = Immortal<State>();
    const std::scoped_lock lock(state.mutex);
    state.data = fs::absolute(folder);
}

}  // namespace lanehop::Paths
