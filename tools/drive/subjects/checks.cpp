/*
 * Lets a script print the game's state or test one member of it against a text. The expecting
 * commands look once and fail on the spot, while the waiting one runs frames until the same test
 * passes or its time is up. A failure reads the member again, so the message shows its value at
 * that moment.
 */
#include "drive/subjects/subjects.h"

namespace lanehop::drive {
namespace {

constexpr double kDefaultPatienceSeconds = 30;

// Strings are compared without their quotes and other values by their JSON text, so the number 3
// matches "3" and true matches "true".
bool Equals(const Json& value, const std::string& text) {
    return (value.IsString() ? value.AsString() : value.Dump()) == text;
}

/// A list also matches its own JSON, so "[]" asks for an empty one.
bool Holds(const Words& keyAndValue) {
    const Json member = Driver::State(keyAndValue[0]);
    const auto equalsValue = [&](const Json& value) { return Equals(value, keyAndValue[1]); };
    return equalsValue(member) || (member.IsArray() && std::ranges::any_of(member.Items(), equalsValue));
}

[[noreturn]] void FailShowing(const std::string& key) { Fail("{} is {}", key, Driver::State(key).Dump()); }

/// Flushed, for whoever reads it while the game goes on.
void PrintState(Driver&, const Words&) {
    fmt::print("{}\n", Driver::State().Dump());
    std::fflush(stdout);
}

void Expect(Driver&, const Words& arguments) {
    if (!Holds(arguments)) FailShowing(arguments[0]);
}

void ExpectNot(Driver&, const Words& arguments) {
    if (Holds(arguments)) FailShowing(arguments[0]);
}

void WaitFor(Driver& driver, const Words& arguments) {
    const double seconds = arguments.size() > 2 ? ToNumber(arguments[2]) : kDefaultPatienceSeconds;
    if (!driver.RunUntil([&] { return Holds(arguments); }, seconds)) FailShowing(arguments[0]);
}

}  // namespace

Subject ChecksSubject() {
    return {.commands = {
                {"state", "prints the state as one line of JSON", PrintState},
                {"expect KEY VALUE", "fails unless that member of the state is VALUE, or is a list with it", Expect},
                {"expect-not KEY VALUE", "fails if it is", ExpectNot},
                {"wait-for KEY VALUE [SECONDS]", "runs frames until it is, for 30 seconds unless told", WaitFor},
            }};
}

}  // namespace lanehop::drive
