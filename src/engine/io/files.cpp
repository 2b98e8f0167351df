/*
 * Reads and replaces whole files, measures and flushes them, and keeps damaged ones under a
 * numbered name. Replacing goes through a draft beside the target: the bytes are written and
 * synced, and only then does a rename put them in place. A draft's name carries the process ID and
 * a serial number, which the clean-up of leftovers parses to tell dead writers from running ones.
 * Apart from that atomic serial, calls share nothing in memory.
 */
#include "engine/io/files.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <vector>

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include "engine/base/log.h"
#include "engine/io/paths.h"

namespace lanehop::Files {
namespace {

namespace fs = std::filesystem;

auto Open(const fs::path& file, const char* mode) {
    return std::unique_ptr<std::FILE, int (*)(std::FILE*)>(std::fopen(file.c_str(), mode), std::fclose);
}

std::error_code WriteToDisk(const fs::path& file, std::string_view bytes) {
    const auto out = Open(file, "wbe");
    // Empty input skips fwrite, which returns 0 for an item of size 0 and would look like a
    // failure. The fsync has to come before Write renames the draft, or a power cut could leave
    // the final name on missing contents.
    const bool written = out && (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, out.get()) == 1) &&
                         std::fflush(out.get()) == 0 && fsync(fileno(out.get())) == 0;
    return {written ? 0 : errno, std::generic_category()};
}

fs::path FreeDamagedName(const fs::path& file) {
    std::error_code error;
    for (int number = 1;; ++number) {
        fs::path kept = fmt::format("{}.damaged-{}", file.string(), number);
        // An error makes exists return false, so it ends the search as well.
        if (!fs::exists(kept, error)) return kept;
    }
}

/// The process that wrote a draft of Write, from its name "FILE.PID-SERIAL.tmp"; nothing for another name.
std::optional<pid_t> DraftWriter(const std::string& name) {
    constexpr std::string_view kDraftEnd = ".tmp";
    if (!name.ends_with(kDraftEnd)) return std::nullopt;
    const std::string_view stem = std::string_view(name).substr(0, name.size() - kDraftEnd.size());
    const std::size_t dot = stem.rfind('.'), dash = stem.rfind('-');
    // For "lives.json.123-4.tmp" the stem is "lives.json.123-4", so the PID is "123" and the
    // serial "4". An empty PID or serial is refused here.
    if (dot == stem.npos || dash == stem.npos || dash < dot + 2 || dash + 1 == stem.size()) return std::nullopt;
    const auto digits = [](std::string_view text) { return std::ranges::all_of(text, ::isdigit); };
    const std::string_view pid = stem.substr(dot + 1, dash - dot - 1), serial = stem.substr(dash + 1);
    // Nine digits at most keep the number within a 32-bit pid_t.
    if (!digits(pid) || !digits(serial) || pid.size() > 9) return std::nullopt;
    return static_cast<pid_t>(std::stol(std::string(pid)));
}

// Signal 0 is not delivered, it only asks whether the process exists; EPERM means that it does but
// belongs to another user.
bool IsRunning(pid_t process) { return process == getpid() || kill(process, 0) == 0 || errno == EPERM; }

}  // namespace

void RemoveDraftsLeftBehind(const fs::path& folder) {
    std::error_code error;
    // Collected first and removed afterwards, so that the walk does not run over folders that this
    // function is changing.
    std::vector<fs::path> left;
    for (auto entry = fs::recursive_directory_iterator(folder, error); !error && entry != fs::end(entry);
         entry.increment(error)) {
        const auto writer = DraftWriter(entry->path().filename().string());
        if (writer && !IsRunning(*writer) && entry->is_regular_file(error)) left.push_back(entry->path());
    }
    for (const fs::path& draft : left) {
        if (fs::remove(draft, error))
            Log::Info("Removed {}, left half written when the game last stopped", draft.string());
    }
}

std::optional<std::string> Read(const fs::path& file) {
    const auto in = Open(file, "rbe");
    if (!in) return std::nullopt;
    std::string bytes;
    char chunk[16 * 1024];
    while (const std::size_t count = std::fread(chunk, 1, sizeof chunk, in.get())) bytes.append(chunk, count);
    // fread returns 0 on an error too, so without this test a partly read file would pass for a
    // whole one.
    if (std::ferror(in.get())) return std::nullopt;
    return bytes;
}

std::string ReadAsset(const fs::path& name) {
    const fs::path file = Paths::Assets() / name;
    if (auto bytes = Read(file)) return std::move(*bytes);
    throw std::runtime_error("cannot read the asset " + file.string());
}

bool Write(const fs::path& file, std::string_view bytes) {
    // Two threads writing the same file get different serials, and two processes different PIDs,
    // so their drafts do not collide.
    static std::atomic<unsigned> serial = 0;
    const fs::path draft = fmt::format("{}.{}-{}.tmp", file.string(), getpid(), serial++);

    std::error_code error;
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), error);
    if (!error) error = WriteToDisk(draft, bytes);
    if (!error) fs::rename(draft, file, error);
    if (!error) return true;

    Log::Error("Cannot write {}: {}", file.string(), error.message());
    // This reuses `error`, so the reason has to be logged before it.
    fs::remove(draft, error);
    return false;
}

bool Flush(const fs::path& fileOrFolder) {
    // A read-only descriptor is enough for fsync, and a folder can be opened no other way.
    const int descriptor = open(fileOrFolder.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return false;
    const bool flushed = fsync(descriptor) == 0;
    close(descriptor);
    return flushed;
}

std::optional<fs::path> SetAside(const fs::path& file) {
    std::error_code error;
    const fs::path kept = FreeDamagedName(file);
    fs::rename(file, kept, error);
    return error ? std::nullopt : std::optional(kept);
}

std::uintmax_t Bytes(const fs::path& fileOrFolder) {
    std::error_code error;
    if (!fs::is_directory(fileOrFolder, error)) {
        const std::uintmax_t bytes = fs::file_size(fileOrFolder, error);
        return error ? 0 : bytes;
    }
    // Folders add nothing themselves, and an error midway ends the walk with the total so far.
    std::uintmax_t total = 0;
    for (auto entry = fs::recursive_directory_iterator(fileOrFolder, error); !error && entry != fs::end(entry);
         entry.increment(error))
        if (entry->is_regular_file(error)) total += Bytes(entry->path());
    return total;
}

std::optional<fs::path> KeepCopy(const fs::path& file) {
    std::error_code error;
    const fs::path kept = FreeDamagedName(file);
    // By default copy_file refuses to overwrite, so a name taken since the search gives nothing.
    fs::copy_file(file, kept, error);
    return error ? std::nullopt : std::optional(kept);
}

}  // namespace lanehop::Files
