// The base of every live event and pack: loads its record, merges the server's copy, saves, sends and announces it.
//
//     class WrapperPinataParty : public WrapperEvent<WrapperPinataParty, PinataData, CSPinataPartyUpdate>
//
// The event changes `data` and calls SaveAndSend. Views subscribe to `Wrapper` on the messenger and read Data().
#pragma once

#include <concepts>
#include <limits>
#include <optional>
#include <string>

#include "engine/base/log.h"
#include "player/home_roles.h"
#include "player/records/record_bases.h"
#include "player/records/stored_record.h"
#include "toolkit/context/game_data_center.h"
#include "toolkit/context/messenger.h"
#include "toolkit/time/do_all_the_same_thing_one_time.h"
#include "toolkit/time/wrapper_time.h"

namespace lanehop {

template <class Wrapper, std::derived_from<EData> EventData, std::derived_from<CSEvent<EventData>> CS>
class WrapperEvent : public Object, public IInitialize, public IBubble, public IBubbleFinish {
public:
    /// The record's key in the store and, by convention, the name of the countdown to the event's end.
    static std::string Key() { return std::string(kRecordName<EventData>); }

    /// As of the last save. Empty while the event has no record.
    const std::optional<EventData>& Data() const { return saved_; }

    void OnInitialize() override {
        try {
            data = LoadRecord<EventData>(Key());
            if (!data && CanActiveWithoutNetwork()) data = OnInitClient();
            BeginNewDayIfDue();
            OnInitializeComplete();
            SaveOnClient();
        } catch (const std::exception& failure) {
            Log::Error("Failed to load obscured event {} [{}]", Key(), failure.what());
        }
    }

    /// The local record stays only if it is newer and of the same run. The end time is then the server's, unless the
    /// event keeps its own (KeepLocalEndTime). A copy of an older run than the local one is dropped: runs only follow
    /// each other.
    virtual void SyncFromServer(const EventData& server) {
        if (data && server.id < data->id)
            return Log::Error("Dropped the server's {} of run {}, older than run {}", Key(), server.id, data->id);
        if (!data || server.sequence >= data->sequence || server.id != data->id)
            data = server;
        else if (!KeepLocalEndTime(server))
            data->endTime = server.endTime;
        BeginNewDayIfDue();
        OnSyncFromServerComplete();
        // A wrapper that left the registry in its sync has no bubble to show.
        if (HaveBubble() && IsRegistered()) Messenger::Send(typeid(IBubble), this);
        SaveOnClient();
    }

    /// Raises the sequence and renews Data() now; the write and the announcement are debounced.
    void SaveOnClient() {
        if (!data)
            return Log::Error("Data is null for {}, cannot save. Please ensure the data is initialized properly.",
                              Key());
        if (data->sequence < std::numeric_limits<int>::max()) ++data->sequence;
        saved_ = Snapshot(*data);
        DoAllTheSameThingOneTime::DoAction(Key() + "Client", {}, Bind(&WrapperEvent::StoreAndAnnounce));
    }

    /// Debounced.
    void SendToServer() { DoAllTheSameThingOneTime::DoAction(Key() + "Server", {}, Bind(&WrapperEvent::SendNow)); }

    void SaveAndSend() {
        Log::Info("-----Save and Send Wrapper Base: {}", kRecordName<Wrapper>);
        SaveOnClient();
        SendToServer();
    }

    /// Whether a sync announces a bubble on the home screen.
    virtual bool HaveBubble() const { return true; }

    /// The working record.
    std::optional<EventData> data;

protected:
    /// Sets the event's state and its end countdown from the merged record.
    virtual void OnSyncFromServerComplete() = 0;
    /// Whether OnInitClient is asked when nothing is stored.
    virtual bool CanActiveWithoutNetwork() const { return true; }
    /// A record to start with before the server has sent one.
    virtual std::optional<EventData> OnInitClient() { return std::nullopt; }
    virtual void OnInitNewDay() {}
    /// After the load, with or without a record.
    virtual void OnInitializeComplete() {}
    /// Asked when a sync keeps the local record: whether its end stands against the server's. A race joined here after
    /// the server's copy was made says yes.
    virtual bool KeepLocalEndTime(const EventData& server) const {
        (void)server;
        return false;
    }

    bool IsRegistered() const { return GameDataCenter::Get<Wrapper>() == static_cast<const Wrapper*>(this); }

    void BeginNewDayIfDue() {
        if (!data || data->day >= WrapperTime::CurrentDay()) return;
        data->day = WrapperTime::CurrentDay();
        OnInitNewDay();
    }

private:
    void StoreAndAnnounce() {
        if (data) StoreRecord(Key(), Snapshot(*data));
        Messenger::Send(static_cast<Wrapper*>(this));
    }

    void SendNow() {
        if (!data) return;
        CS message;
        message.eventData = Snapshot(*data);
        message.Send();
    }

    std::optional<EventData> saved_;
};

}  // namespace lanehop
