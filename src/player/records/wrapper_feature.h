// The base of the permanent features that keep a record in step with the server. Unlike a live event's, the record is
// written at once, and its sequence rises only with a change of the feature's own.
#pragma once

#include <concepts>
#include <string>

#include "engine/base/log.h"
#include "player/records/record_bases.h"
#include "player/records/stored_record.h"
#include "toolkit/context/game_data_center.h"
#include "toolkit/time/do_all_the_same_thing_one_time.h"

namespace lanehop {

template <std::derived_from<EDataBase> D, std::derived_from<CSData<D>> CS>
class WrapperFeature : public Object, public IInitialize {
public:
    /// The record's key in the store.
    static std::string Key() { return std::string(kRecordName<D>); }

    /// As last loaded or saved.
    const D& Data() const { return saved_; }

    void OnInitialize() override {
        data = saved_ = LoadRecord<D>(Key()).value_or(D{});
        RequestSyncAndSave();
    }

    /// A tie goes to the server. An older copy is answered with ours.
    void SyncFromServer(const D& server) {
        if (server.sequence < data.sequence) return SendToServer();
        data = server;
        RequestSyncAndSave();
    }

    /// Saves now; the send is debounced.
    void SaveAndSend() {
        Log::Info("Sending {} to the server...", Key());
        DoAllTheSameThingOneTime::DoAction(Key(), Bind(&WrapperFeature::AddSequenceAndSaveOnClient),
                                           Bind(&WrapperFeature::SendToServer));
    }

    void AddSequenceAndSaveOnClient() {
        ++data.sequence;
        SaveOnClient();
    }

    void SaveOnClient() {
        saved_ = Snapshot(data);
        StoreRecord(Key(), saved_);
    }

    void SendToServer() {
        CS message;
        message.data = saved_;
        message.Send();
    }

    /// The working record.
    D data;

protected:
    /// The feature's own step, one debounce window after a load or after adopting the server's copy.
    virtual void AfterSyncData() = 0;

private:
    void RequestSyncAndSave() {
        DoAllTheSameThingOneTime::DoAction(Key() + "SyncData", {}, Bind(&WrapperFeature::SyncAndSave));
    }

    void SyncAndSave() {
        AfterSyncData();
        SaveOnClient();
    }

    D saved_;
};

}  // namespace lanehop
