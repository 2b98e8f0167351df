// Everything the back end remembers across a restart.
#pragma once

#include "backend/backend.h"
#include "backend/state/database.h"

namespace lanehop::backend {

/// Times are seconds since 1970.
struct Account {
    std::int64_t code = 0;      // the player's user code
    std::int64_t sequence = 0;  // the one that the core records share
    std::int64_t created = 0;
    std::int64_t lastOffline = 0;
};

/// The number given to the main set of levels while it had this checksum.
struct LevelSetVersion {
    std::string checksum;
    int number = 0;
};

class Store {
public:
    explicit Store(const std::filesystem::path& file);

    void Transaction(const std::function<void()>& work) { database_.Transaction(work); }

    std::optional<Account> FindAccount(std::string_view device);
    Account CreateAccount(std::string_view device, std::int64_t now);
    void SetSequence(std::string_view device, int sequence);
    void SetLastOffline(std::string_view device, std::int64_t time);
    std::vector<std::string> Devices();

    std::optional<std::string> Record(std::string_view device, std::string_view kind);
    void PutRecord(std::string_view device, std::string_view kind, std::string_view json);

    LevelSetVersion LevelsVersion();
    void SetLevelsVersion(const LevelSetVersion& version);

    void AddPreview(const Preview& preview);
    std::vector<Preview> Previews();

    /// Does nothing when it already holds that uuid. The oldest events make room for new ones.
    void AddEvent(std::string_view uuid, const LoggedEvent& event);
    std::vector<LoggedEvent> Events();

private:
    Database database_;
};

}  // namespace lanehop::backend
