// What the records that come from the server must keep to, beyond their types: one table for every kind. A kind of
// record with rules of its own adds its rows here; every other number it holds must still be 0 or more.
#pragma once

#include "engine/io/record_check.h"

namespace lanehop {

/// The table that the server's messages are checked against, before any of them has an effect.
const RecordRules& GameRecordRules();

}  // namespace lanehop
