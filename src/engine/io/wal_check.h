// Whether the preference store's write-ahead log has been damaged. SQLite reads a log only up to its first bad frame
// and then overwrites it, so damage there would silently take the latest saves away; it must be seen first.
#pragma once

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

}  // namespace lanehop
