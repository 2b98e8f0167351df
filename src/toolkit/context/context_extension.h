// Small conveniences for counters, routines and nodes.
#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/pool.h"

namespace lanehop::inline KivVesparToolkit {

namespace ContextExtension {

/// Thousands grouped with a space: "1 234 567", "-1 500".
std::string FormatNumber(std::int64_t number);

/// Stops the routine in the slot and starts this one in its place, so a slot never has two running.
void StartCoroutine(Object& host, RoutineHandle& slot, Routine routine);

/// Leaves a ready instance in the pool.
void PreparePrefab(const Prefab& prefab, std::string_view poolName);

/// Switches the node only if it is not in that state already.
void ReActive(Node& node, bool active);

}  // namespace ContextExtension

}  // namespace lanehop::inline KivVesparToolkit
