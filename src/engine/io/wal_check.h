// Whether the preference store's write-ahead log has been damaged. SQLite reads a log only up to its first bad frame
// and then overwrites it, so damage there would silently take the latest saves away; it must be seen first.
#pragma once

#include <cstdint>
#include <map>
#include <string_view>

namespace lanehop {

/// The bytes of a log file and of its index file (empty where there is none). A bad header is damage only where
/// saves were lost with it: where the index counts frames as written, or, without a usable index, where the file
/// begins as a log or holds frames that check; a file that was never a log of the store loses nothing. A frame that
/// fails its checksum is damage only where saves lie beyond it: frames the index counts as written, or, without a
/// usable index, a later whole frame that ends a save. Anything else is a write cut off by a kill, which loses
/// nothing that was saved: a frame cut short at the end, a frame whose page was never written over an older one, or
/// frames of an older round of the log.
bool IsWalDamaged(std::string_view log, std::string_view index = {});

/// The pages that a log's whole saves hold, as SQLite would read them: the frames of its round that check, one after
/// the other, up to the last that ends a save; the latest of each page. Empty for a log without a whole header.
struct SavedPages {
    std::uint32_t pageBytes = 0;
    std::map<std::uint32_t, std::string_view> pages;  // by number, from 1
};
SavedPages PagesSavedIn(std::string_view log);

}  // namespace lanehop
