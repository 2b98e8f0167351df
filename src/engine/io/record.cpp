/*
 * Builds the path of a reading error as the JsonError unwinds: each enclosing field puts its key
 * in front, so a failure in b within a reads "a: b: ...".
 */
#include "engine/io/record.h"

#include <fmt/format.h>

namespace lanehop::detail {

void RethrowAt(std::string_view place, const JsonError& error) {
    throw JsonError(fmt::format("{}: {}", place, error.what()));
}

void ThrowOutOfRange(const Json& value) { throw JsonError(value.Dump() + " is out of range"); }

void ReadField(const Json& object, const char* key, void* target, void (*read)(const Json&, void*)) {
    try {
        if (const Json* member = object.Find(key)) read(*member, target);
    } catch (const JsonError& error) {
        RethrowAt(key, error);
    }
}

}  // namespace lanehop::detail
