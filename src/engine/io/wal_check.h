// Whether the preference store's write-ahead log has been damaged. SQLite reads a log only up to its first bad frame
// and then overwrites it, so damage there would silently take the latest saves away; it must be seen first.
#pragma once

#include <string_view>

namespace lanehop {

/// The bytes of a log file. A frame cut short at the end (a write cut off by a kill) or frames of an older round of
/// the log are no damage; a bad header, or a frame of the current round that fails its checksum, is.
bool IsWalDamaged(std::string_view log);

}  // namespace lanehop
