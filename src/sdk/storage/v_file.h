// A text file of the SDK's, below "data" in the data folder.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/io/record.h"

namespace lanehop {

/// A write that fails is logged and leaves the old content.
class VFile {
public:
    /// A relative name, with or without ".txt".
    explicit VFile(std::string fileName);

    const std::filesystem::path& GetFilePath() const { return path_; }

    void Save(std::string_view text) const;
    void Append(std::string_view text) const;
    void Delete() const;
    /// Nothing when it is missing or unreadable.
    std::optional<std::string> Load() const;
    /// Nothing, too, when its JSON is not a T.
    template <class T>
    std::optional<T> Load() const {
        return TryFromJson<T>(Load().value_or(""));
    }

private:
    std::filesystem::path path_;
};

}  // namespace lanehop
