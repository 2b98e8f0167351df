// Identifiers from the system's entropy. They leave the game's seeded generators alone. Safe on any thread.
#pragma once

#include <string>

namespace lanehop {

/// In lower case.
std::string RandomHex(int digits);
/// A version 4 GUID: 36 characters with hyphens.
std::string NewGuid();

}  // namespace lanehop
