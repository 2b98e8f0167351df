// The new year pack: defined whole by the server and on sale until its end, with a bubble of its own and a popup that
// sells the first of its rewards. It has no banner.
#pragma once

#include "shop/packs/pack_purchase.h"
#include "shop/packs/timed_pack.h"

namespace lanehop {

struct NewYearData : PData {};
BOOST_DESCRIBE_STRUCT(NewYearData, (PData), ())

struct CSNewYearUpdate : CSEvent<NewYearData> {};

/// Sent with nothing in it when the pack has ended, or has been bought at home.
struct EndEventNewYear {};

/// Bought, it stays in the registry until its end; only its bubble goes.
class WrapperNewYear : public TimedPack<WrapperNewYear, NewYearData, CSNewYearUpdate, EndEventNewYear> {};

struct SCNewYear : SCPack<SCNewYear, WrapperNewYear, NewYearData> {};
BOOST_DESCRIBE_STRUCT(SCNewYear, (VMessage), (data))

}  // namespace lanehop
