// Brings the level files and the group-tree files of a folder into their stored form: every file named
// "level *.txt" there or below, whose level is 131 or more, is rewritten as Base64 of gzip, in place.
#pragma once

#include <filesystem>

namespace lanehop::TreeNodeTransporter {

struct Outcome {
    int compressed = 0;  // rewritten
    int kept = 0;        // already stored as they should be
    int failed = 0;      // left as they were, and logged
};

/// Links are passed over, so that nothing outside the folder is read or written. A file is written only when its new
/// text reads back as the old one.
Outcome CompressFolder(const std::filesystem::path& folder);

}  // namespace lanehop::TreeNodeTransporter
