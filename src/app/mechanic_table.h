// The table of every mechanic that a level can switch on.
#pragma once

namespace lanehop {

/// Their order is the one in which a level prepares and loads them, and so that of their hooks.
void RegisterMechanics();

}  // namespace lanehop
