// The name of a class, for node names and log lines.
#pragma once

#include <string>
#include <typeindex>

namespace lanehop {

/// Without namespaces or outer classes: "PopupSetting".
std::string TypeName(std::type_index type);

}  // namespace lanehop
