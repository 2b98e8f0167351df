/*
 * Writes text to a file and reads a file back as JSON, with failures turned into exceptions.
 */
#include "toolkit/extensions/data/json_file.h"

#include <stdexcept>

#include "engine/io/files.h"

namespace lanehop {

void JSON::Write(const std::filesystem::path& path, std::string_view text) {
    // A bare file name such as "save.json" has no parent path and is refused before anything is
    // written.
    if (!path.has_parent_path()) throw std::invalid_argument("no folder is given for " + path.string());
    if (!Files::Write(path, text)) throw std::runtime_error("could not write " + path.string());
}

Json JSON::ReadValue(const std::filesystem::path& path) {
    if (!std::filesystem::exists(path)) return {};
    const auto text = Files::Read(path);
    if (!text) throw std::runtime_error("could not read " + path.string());
    return Json::Parse(*text);
}

}  // namespace lanehop
