// What every saved record of a feature, live event or pack begins with, and the messages that carry one to the server.
#pragma once

#include <cstdint>

#include "net/message.h"

namespace lanehop {

/// The code in the player's profile.
int CurrentUserCode();

struct EDataBase {
    int sequence = 0;  // the record's version, weighed against the server's at a sync
};
BOOST_DESCRIBE_STRUCT(EDataBase, (), (sequence))

struct EData : EDataBase {
    int id = 0;  // the run of the event; another id from the server means a new run
    int code = CurrentUserCode();
    int day = 0;               // of the last new-day step
    std::int64_t endTime = 0;  // server-clock seconds
};
BOOST_DESCRIBE_STRUCT(EData, (EDataBase), (id, code, day, endTime))

/// A working record's copy for storing or sending. It names the player as known now, which may be later than the
/// record was made.
template <class D>
D Snapshot(D record) {
    if constexpr (requires { record.code; }) record.code = CurrentUserCode();
    return record;
}

/// struct CSPinataPartyUpdate : CSEvent<PinataData> {};
template <class EventData>
struct CSEvent : WithFields<CSEvent<EventData>, CSMessage> {
    EventData eventData;
    BOOST_DESCRIBE_CLASS(CSEvent, (VMessage), (eventData), (), ())
};

/// struct CSUpdateLiveData : CSData<LiveData> {};
template <class D>
struct CSData : WithFields<CSData<D>, CSMessage> {
    D data;
    BOOST_DESCRIBE_CLASS(CSData, (VMessage), (data), (), ())
};

}  // namespace lanehop
