#include "sdk/storage/v_file.h"

#include <tuple>

#include "engine/io/files.h"
#include "engine/io/paths.h"

namespace lanehop {

VFile::VFile(std::string fileName)
    : path_(Paths::Data() / "data" / (fileName.ends_with(".txt") ? fileName : fileName + ".txt")) {}

void VFile::Save(std::string_view text) const { std::ignore = Files::Write(path_, text); }
void VFile::Append(std::string_view text) const { Save(Load().value_or("").append(text)); }
std::optional<std::string> VFile::Load() const { return Files::Read(path_); }

void VFile::Delete() const {
    std::error_code ignored;
    std::filesystem::remove(path_, ignored);
}

}  // namespace lanehop
