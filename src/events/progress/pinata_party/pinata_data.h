// The pinata party's saved and sent record, and the message that carries it up.
#pragma once

#include "player/records/record_bases.h"

namespace lanehop {

struct PinataData : EData {
    int point = 0;         // candies in the current pinata
    int level = 0;         // pinatas broken, and the index of the one being filled
    int indexClaimed = 0;  // chests claimed; chests go in pinata order, so also the next one to claim
    int state = 0;         // a WrapperPinataParty::State: -1 locked, 1 running, 2 finished; 0 before the server's copy
};
BOOST_DESCRIBE_STRUCT(PinataData, (EData), (point, level, indexClaimed, state))

struct CSPinataPartyUpdate : CSEvent<PinataData> {};

}  // namespace lanehop
