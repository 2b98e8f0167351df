// The bubble of a pack that is on sale for a while: it shows only while pack W is here and unbought, with W's
// countdown in its caption, plays its idle cycle while it stands, and hides at W's end.
//
//     class EBubbleNewYear : public TimedPackBubble<WrapperNewYear> {
//         Routine Cycle() override;                                  // its clips and effects, over and over
//         void OnClick() override { OpenPopup<PopupNewYear>(); }
//     };
#pragma once

#include "shop/packs/pack_bubble.h"
#include "toolkit/context/game_data_center.h"
#include "toolkit/context/messenger.h"
#include "toolkit/sound/sound_manager.h"

namespace lanehop {

template <class W>
class TimedPackBubble : public PackBubble {
protected:
    /// The idle clips, from when the bubble shows until it is disabled.
    virtual Routine Cycle() = 0;
    /// The pack has ended or been bought.
    virtual void OnEndEvent() { GetNode().SetActive(false); }

    /// The click sound, then popup P on this pack, as number `indexPack` of its offer.
    template <class P>
    void OpenPopup(int indexPack) {
        SoundManager::Play(SoundKey::TapButton);
        if (const W* pack = GameDataCenter::Get<W>())
            P::Get().SetData(pack->GetPack(), indexPack).SetOnBack({}).ShowPopup();
    }

    void OnEnabled() override {
        Messenger::Subscribe<typename W::EndMessage>(Bind(&TimedPackBubble::OnEndEvent));
        if (!ShowWhileOnSale(GameDataCenter::Get<W>(), W::Key())) return;
        idle_.Stop();
        idle_ = StartRoutine(Cycle());
    }

    void OnDisabled() override {
        DetachCountdown();
        Messenger::UnSubscribe<typename W::EndMessage>(Bind(&TimedPackBubble::OnEndEvent));
    }
};

}  // namespace lanehop
