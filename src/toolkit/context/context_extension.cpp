/*
 * Formats numbers for counters and wraps small steps on routines, pools and nodes.
 */
#include "toolkit/context/context_extension.h"

namespace lanehop::inline KivVesparToolkit {

std::string ContextExtension::FormatNumber(std::int64_t number) {
    constexpr int kGroupSize = 3;
    std::string text = std::to_string(number);
    const int firstDigit = number < 0 ? 1 : 0;
    // Works from the right, so a space put in never shifts the places still to come. Stopping at
    // the first digit keeps "-100" from becoming "- 100".
    for (int at = static_cast<int>(text.size()) - kGroupSize; at > firstDigit; at -= kGroupSize) text.insert(at, " ");
    return text;
}

void ContextExtension::StartCoroutine(Object& host, RoutineHandle& slot, Routine routine) {
    slot.Stop();
    slot = host.StartRoutine(std::move(routine));
}

void ContextExtension::PreparePrefab(const Prefab& prefab, std::string_view poolName) {
    Pool::Despawn(Pool::Named(poolName).Spawn(prefab));
}

void ContextExtension::ReActive(Node& node, bool active) {
    if (node.IsActive() != active) node.SetActive(active);
}

}  // namespace lanehop::inline KivVesparToolkit
