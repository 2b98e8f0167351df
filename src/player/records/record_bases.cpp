/*
 * Defined here so that record_bases.h need not include client_data.h.
 */
#include "player/records/record_bases.h"

#include "player/records/client_data.h"

namespace lanehop {

int CurrentUserCode() { return ClientData::UserInfo().code; }

}  // namespace lanehop
