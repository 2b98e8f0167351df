/*
 * Reads one asset by name into plain text, so to its callers a missing file looks the same as an
 * empty one.
 */
#include "ads/shipped_document.h"

#include "engine/io/files.h"
#include "engine/io/paths.h"

namespace lanehop {

std::string ReadShippedDocument(std::string_view file) {
    const std::optional<std::string> read = Files::Read(Paths::Assets() / file);
    if (!read) Log::Error("[Ads] The default document assets/{} cannot be read", file);
    return read.value_or("");
}

}  // namespace lanehop
