// The bubbles of a seasonal sale in the home screen's left column, one for each of its packs: each shows the sale's
// countdown until its pack is bought, and opens the sale's popup on that pack. Each sale names its own:
//
//     class EBubbleChristmasSale final
//         : public SaleBubble<EBubbleChristmasSale, WrapperChristmasSale, PopupChristmasSalePack> {
//         using SaleBubble::SaleBubble;
//     };
//     bubbles[typeid(WrapperChristmasSale)] = {EBubbleChristmasSale::Template(0), EBubbleChristmasSale::Template(1)};
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "shop/packs/pack_bubble.h"
#include "shop/packs/seasonal_sale/seasonal_sale.h"
#include "toolkit/context/messenger.h"
#include "toolkit/context/type_name.h"
#include "toolkit/sound/sound_manager.h"

namespace lanehop {

/// What every sale's bubble does, whichever the sale.
class SaleBubbleBase : public PackBubble {
public:
    /// The pack this bubble sells: 0 or 1.
    const int indexPack;

protected:
    SaleBubbleBase(const SaleLook& look, int index) : indexPack(index), look_(look) {}

    /// The bubble of pack `index`: its button, picture, caption and clips.
    static PackBubbleLook LookOf(const SaleLook& look, int index);

    void OnCreated() override;
    /// Given the purchases of the sale if it is on, and its countdown: follows the countdown and idles until the pack
    /// is bought, and hides otherwise.
    void Begin(const std::optional<std::array<int, kSalePacks>>& buyNum, const std::string& countdown);
    void OnDisabled() override;
    /// Dresses the bubble in a skin of its look. A skin it has not is logged, and the bubble stays as it is.
    void SetSkin(std::string_view skin);

private:
    /// The first clip once, then the idle one for a while, and again.
    Routine LoopIdle();
    /// The skin of pack `index`: its picture on the button.
    void DressAs(int index);

    const SaleLook& look_;
};

template <class Self, class W, class P>
class SaleBubble : public SaleBubbleBase {
public:
    explicit SaleBubble(int index) : SaleBubbleBase(W::Terms().look, index) {}

    /// The bubble of pack `index`, 0 or 1.
    static Prefab Template(int index) {
        return {TypeName(typeid(Self)) + std::to_string(index), [index](Node& area) -> Node& {
                    return PackBubble::Build<Self>(area, LookOf(W::Terms().look, index), index);
                }};
    }

    void OnClick() override {
        SoundManager::Play(SoundKey::TapButton);
        P::Get().SetIndex(indexPack).ShowPopup();
    }

private:
    void OnEnabled() override {
        Messenger::Subscribe<typename W::EndTimeEvent>(this->Bind(&SaleBubble::OnEndEvent));
        const W* sale = GameDataCenter::Get<W>();
        Begin(sale ? std::optional(sale->BuyNum()) : std::nullopt, W::Key());
    }
    void OnDisabled() override {
        Messenger::UnSubscribe<typename W::EndTimeEvent>(this->Bind(&SaleBubble::OnEndEvent));
        SaleBubbleBase::OnDisabled();
    }
    void OnEndEvent(const typename W::EndTimeEvent& bought) {
        if (bought.index == indexPack) GetNode().SetActive(false);
    }
};

}  // namespace lanehop
