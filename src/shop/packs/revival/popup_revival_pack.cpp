/*
 * Offers one of three revival packs, picked at random from those registered and unlocked. A single
 * index ties everything together: it selects the entry in AllShown, the view in packs_ and the
 * pack bought. Buying leads from OnClickBuy through the store to ClaimReward, which starts the
 * level's claim on the global host. Closing goes through OnClickBack, which also brings the lose
 * popup.
 */
#include "shop/packs/revival/popup_revival_pack.h"

#include "engine/base/random.h"
#include "level_ui/lose/popup_game_lose.h"
#include "shop/packs/level_effects.h"
#include "shop/packs/revival/revival_packs.h"
#include "toolkit/notify/notifier_common.h"
#include "toolkit/sound/sound_manager.h"

namespace lanehop {
namespace {

constexpr float kPictureHeight = 300;
constexpr Vec2 kPictureSize{480, 250};

/// Each pack shown here, in the popup's order.
struct Shown {
    std::type_index wrapper;
    std::string_view why, title;
    bool (*checkLimited)();
};

template <class W>
Shown ShownOf() {
    return {typeid(W), W::kWhy, W::kTitle, &W::CheckLimited};
}

// The order here must match packs_, and its size too, as both are indexed by the same number.
const std::array<Shown, 3>& AllShown() {
    static const std::array<Shown, 3> shown = {ShownOf<WrapperRevival>(), ShownOf<WrapperRevival_2>(),
                                               ShownOf<WrapperRevival_3>()};
    return shown;
}

// Looks the pack up afresh on each call, and gives null when it is not registered. The index must
// be 0 to 2.
IPack* PackAt(int index) { return dynamic_cast<IPack*>(GameDataCenter::Get(AllShown()[index].wrapper)); }

std::vector<int> OnSale() {
    std::vector<int> onSale;
    for (int i = 0; i < std::ssize(AllShown()); ++i)
        if (const IPack* pack = PackAt(i); pack && pack->Unlock()) onSale.push_back(i);
    return onSale;
}

}  // namespace

bool PopupRevivalPack::AnyOnSale() { return !OnSale().empty(); }

void PopupRevivalPack::Build(ui::Node& root) {
    auto& panel = kit::Panel(root, "Revival Pack", {.onClose = Bind(&PopupRevivalPack::OnClickBack)});
    title_ = panel.title;
    kit::Showcase(panel, Sprite("popups/revival"), kPictureHeight).Size(kPictureSize);
    kit::Body(panel, "Out of space? Take this pack and play on: the queue is sorted for you!");
    for (int i = 0; i < std::ssize(packs_); ++i) {
        packs_[i] =
            &ui::AddWidget<PackOfferView>(panel, fmt::format("Pack{}", i + 1), Bind([this, i] { OnClickBuy(i); }));
        // Hidden until OnShowPopup activates the chosen one.
        packs_[i]->GetNode().SetActive(false);
    }
}

Routine PopupRevivalPack::OnShowPopup() {
    const std::vector<int> onSale = OnSale();
    if (onSale.empty()) {
        // Nothing to offer: the lose popup, as a close would bring it.
        co_await NextFrame();
        OnClickBack();
        co_return;
    }
    // Picks an index into AllShown, not a position in the list: with the first pack off sale, the
    // choice is between 1 and 2.
    _indexPack = Random().Pick(onSale);
    for (int i = 0; i < std::ssize(packs_); ++i) packs_[i]->GetNode().SetActive(i == _indexPack);
    title_->SetText(std::string(AllShown()[_indexPack].title));
    // PackAt cannot be null here: OnSale has just found this pack, and nothing has waited since.
    packs_[_indexPack]->SetPack(PackAt(_indexPack)->GetPack());
}

void PopupRevivalPack::OnClickBack() {
    // A second call after closing stops here, so the lose popup is not queued twice. It is queued
    // on the popup manager, not on this closing popup.
    if (!IsShowing()) return;
    PopupUIManager::Instance().After(NextFrame(), [] { PopupGameLose::Show(); });
    BasePopup::OnClickBack();
}

void PopupRevivalPack::OnBackKey() {
    // While the store is asked, the key belongs to its sheet.
    if (!IAPManager::Instance().IsBuying()) OnClickBack();
}

void PopupRevivalPack::OnClickBuy(int index) {
    SoundManager::Play(SoundKey::TapButton);
    const IPack* pack = PackAt(index);
    // The pack may have been removed since it was shown, so it is checked again at the tap.
    if (!pack) return NotifierCommon::Show("Pack error, contact admin");
    // Each pack here is its banner, so the starter pack counts the purchase as one made through a banner.
    PackPurchase::Buy(*pack, Where_SourceSink::ShopIAP, std::string(AllShown()[index].why),
                      Bind([this, index] { ClaimReward(index); }), true);
}

void PopupRevivalPack::ClaimReward(int index) {
    IAPManager::ShowSuccess(Bind([this, index] {
        const Shown& shown = AllShown()[index];
        // The limit is tested only when withdraw runs, after the purchase has been counted, and
        // the pack is removed only if the test says so.
        const Action withdraw = GlobalHost().Bind([shown] {
            if (shown.checkLimited()) GameDataCenter::Remove(shown.wrapper);
        });
        // The icons float up over the popup, outside the layout of its panel.
        GlobalHost().StartRoutine(
            PackLevelEffects::InLevelClaim(packs_[index]->RewardWidgets(), GetNode(), withdraw, true));
    }));
}

}  // namespace lanehop
