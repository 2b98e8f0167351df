// A pack on sale for a season: the server gives it an end, and it has a bubble of its own at home. A player below its
// level does not see it in this run; at its end it leaves the registry and says so on the messenger.
//
//     struct EndEventNewYear {};
//     class WrapperNewYear : public TimedPack<WrapperNewYear, NewYearData, CSNewYearUpdate, EndEventNewYear> {};
#pragma once

#include "player/home_roles.h"
#include "shop/packs/wrapper_pack.h"
#include "toolkit/context/messenger.h"

namespace lanehop {

template <class Wrapper, class Record, class CS, class End>
class TimedPack : public WrapperPack<Wrapper, Record, CS>, public IPackBubble {
    using Base = WrapperPack<Wrapper, Record, CS>;

public:
    /// Sent with nothing in it when the pack has ended, or has been bought.
    using EndMessage = End;

    bool Unlock() const override { return Base::Unlock(); }

    /// The end of its countdown: off sale, the countdown gone, and the word sent. The saved record stays.
    static void EndPack() {
        GameDataCenter::Remove<Wrapper>();
        WrapperTime::Remove(Base::Key());
        Messenger::Send<End>();
    }

protected:
    /// After every server copy: a player below its level loses it for this run, and the countdown runs to its end,
    /// which ends it at once when the end is not in the future.
    void OnSyncFromServerComplete() override {
        Base::OnSyncFromServerComplete();
        if (!this->data) return;
        if (GameContext::LevelCurrent() < this->data->primaryPackData.levelUnlock) GameDataCenter::Remove<Wrapper>();
        WrapperTime::Add(Base::Key(), this->data->endTime, {}, &TimedPack::EndPack);
    }
};

/// A timed pack with banners, listed in and out of levels.
template <class Wrapper, class Record, class CS, class End>
class TimedBannerPack : public TimedPack<Wrapper, Record, CS, End>, public IPackBanner {
public:
    bool ShowInGame() const override { return true; }
    bool ShowOutGame() const override { return true; }
};

}  // namespace lanehop
