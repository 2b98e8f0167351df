// The greedy player: from the driver's state, the next thing to tap. It sees what a player sees: the colours of the
// passengers on show, which vehicles a tap sends off, and their colours unless hidden.
#pragma once

#include <optional>
#include <string>

#include "engine/base/random.h"
#include "engine/io/json.h"

namespace lanehop::greedy {

/// A free vehicle whose colour a passenger at the front of a door wants, at random; otherwise any free vehicle or pin.
/// A convoy is one choice. The driver's command for it ("tap-vehicle 7", "tap-pin 0"), or nothing while nothing is
/// free.
std::optional<std::string> NextTap(const Json& state, Rng& random);

}  // namespace lanehop::greedy
