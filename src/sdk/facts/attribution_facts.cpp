/*
 * Keeps the attribution facts in one holder for the whole process: Set replaces them all, and
 * Current returns them by value.
 */
#include "sdk/facts/attribution_facts.h"

#include "sdk/host/v_singleton.h"
#include "sdk/threads/shared.h"

namespace lanehop {

using Known = VSingleton<Shared<AttributionFacts>>;

AttributionFacts AttributionFacts::Current() { return Known::Instance().Get(); }
void AttributionFacts::Set(AttributionFacts facts) { Known::Instance().Set(std::move(facts)); }

}  // namespace lanehop
