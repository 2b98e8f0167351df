// The JSON documents that the build ships in assets/ as the defaults of remote values, which the embedded back end
// serves as those values too.
#pragma once

#include <string>
#include <string_view>

namespace lanehop {

/// The file's text; empty, and logged, when it cannot be read.
std::string ReadShippedDocument(std::string_view file);

}  // namespace lanehop
