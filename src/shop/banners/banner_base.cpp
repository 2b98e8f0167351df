/*
 * Builds the pack banner, fills it from the pack behind it and starts its purchase. Creation looks
 * up the wrapper and lays out the card with one tile per reward slot. SetPack then fills it at the
 * first start, and again on each message under the wrapper's type while the banner is enabled. It
 * stores product and rewards in data_, from which the price, the tiles and the saving badge are
 * drawn. A click reads the pack anew instead of using data_, and a granted purchase comes back
 * through ClaimReward.
 */
#include "shop/banners/banner_base.h"

#include "common_ui/store/iap_manager.h"
#include "sdk/facade/vocabulary.h"
#include "shop/packs/pack_offer_view.h"
#include "shop/packs/pack_purchase.h"
#include "shop/reward_tile.h"
#include "toolkit/context/game_data_center.h"
#include "toolkit/context/messenger.h"
#include "toolkit/notify/notifier_common.h"
#include "toolkit/sound/sound_manager.h"

namespace lanehop {
namespace {

// The card's regions, from its centre. The ribbon stands out over the top edge.
constexpr Vec2 kRibbonAt{-90, 186};
constexpr float kRibbonScale = 0.66f;
constexpr Vec2 kEmblemAt{-368, -20};
constexpr float kEmblemSize = 210;
constexpr Vec2 kGridAt{-18, -26};
constexpr Vec2 kGridRoom{470, 300};
constexpr Vec2 kPriceAt{358, -74};
constexpr Vec2 kPriceSize{250, 132};
constexpr Vec2 kSavingAt{372, 108};
constexpr float kSavingSize = 190;
constexpr float kTileGap = 10;
constexpr float kPriceFont = 56;
constexpr float kGoldAmountWidth = 250;
constexpr float kDoubleGoldSize = 84;

/// Banners in a level's popups stand a little smaller.
constexpr float kScaleInPopups = 0.9f;

/// Columns and cell size of the reward grid for that many rewards.
std::pair<int, float> GridFor(int count) {
    // Three cells of 146 with two gaps of 10 take 458 of the 470 that kGridRoom is wide. Four
    // rewards stand two by two, five or six in threes. With no rewards there is still one column,
    // because LayOutRewards divides by it.
    if (count <= 3) return {std::max(count, 1), 146};
    if (count <= 6) return {count == 4 ? 2 : 3, 140};
    return {4, 116};
}

}  // namespace

// The first use of a name creates an empty asset, so reading one that has not been filled finds no
// templates. A std::map never moves its elements, so the reference stays good while other names
// are added.
BannerSO& BannerSO::Named(std::string_view name) {
    auto& assets = Immortal<std::map<std::string, BannerSO, std::less<>>>();
    auto found = assets.find(name);
    if (found == assets.end()) found = assets.emplace(std::string(name), BannerSO{}).first;
    return found->second;
}

Prefab BannerBase::Template(BannerKind kind, BannerFrom from) {
    std::string name = kind.name;
    // The lambda keeps its own copy of the kind, so the prefab can outlive the table row it was
    // made from. The place must be on the node as a component: ReadPlace fetches it from there
    // without checking for null.
    return {std::move(name), [kind, from](Node& parent) -> Node& {
                ui::Node& node = ui::AddNode(parent, kind.name);
                node.Add<SetBannerOpenFrom>(from);
                node.Add<BannerBase>(kind);
                return node;
            }};
}

// Null also when the wrapper exists but is no IPack, so callers need just the one check.
IPack* BannerBase::Pack() const { return dynamic_cast<IPack*>(wrapper_.Get()); }

void BannerBase::OnCreated() {
    Element::OnCreated();
    Size(kSize);
    wrapper_ = GameDataCenter::Get(kind_.wrapper);
    BuildLook();
}

void BannerBase::BuildLook() {
    ui::Node& card = GetNode();
    ui::AddImage(card, Sprite("banners/card")).Named("Card").Tint(kind_.card).Stretch();
    ui::AddImage(card, Sprite("banners/card_shine")).Dock(ui::Top).Size(0, 140).At(0, -14).StretchX(24, 24);

    ui::Node& emblem = ui::AddNode(card, "Emblem").Size(kEmblemSize).At(kEmblemAt);
    kit::Halo(emblem, kEmblemSize * 1.2f, kWhite);
    kit::Bob(kit::Picture(emblem, kind_.emblem, kEmblemSize));

    rewardGrid_ = &ui::AddNode(card, "Rewards").Size(kGridRoom).At(kGridAt);
    // Tiles and widgets are added in step, so one index serves kRewardSlots, tiles_ and uiRewards:
    // "Sort" is 2 in all three.
    for (const std::string_view slot : kRewardSlots) {
        ui::Node& tile = ui::AddImage(*rewardGrid_, Sprite("kit/tile")).Named(std::string(slot)).GetNode();
        auto& reward = RewardTile::Add(tile);
        tiles_.push_back(&tile);
        uiRewards.push_back(&reward);
    }
    // Gold has the longest amounts, and the first tile of a row has no neighbour on its left to share the room with.
    uiRewards.front()->TextAmount->Size(kGoldAmountWidth, RewardTile::kAmountHeight);
    // The mark hangs on tile 0, so Gold has to stay the first slot. It starts hidden, and SetPack
    // and OnEnabled ask the kind whether to show it.
    if (kind_.doubleGold) {
        doubleGold_ = &kit::RedDot(*tiles_.front(), "x2").Size(kDoubleGoldSize).Shown(false).GetNode();
    }

    auto& ribbon = kit::Ribbon(card, kind_.title, kind_.tone).Named("Title").At(kRibbonAt).Scaled(kRibbonScale);
    ribbon.Label().FontSize(80);

    saving_ = &ui::AddNode(card, "Saving").Size(kSavingSize).At(kSavingAt).Turned(-12);
    kit::Picture(*saving_, Sprite("banners/burst"), kSavingSize);
    savingText_ = &kit::Label(*saving_, "", 44, Rgb(0x8A1208)).Stretch({34, 40, 34, 40}).Wrap();
    kit::Pulse(*saving_, 0.05f, 1.1f);
    saving_->SetActive(false);

    // The node's name drops the leading "Banner", six letters: "BannerEconomyClass" gives
    // "BuyEconomyClass".
    auto& buy = kit::Button(card, "", kit::Orange, Bind(&BannerBase::OnClickBuyPack))
                    .Named("Buy" + kind_.name.substr(kind_.name.starts_with("Banner") ? 6 : 0))
                    .Size(kPriceSize)
                    .At(kPriceAt)
                    .FontSize(kPriceFont);
    t_Price = &buy.Label();
}

void BannerBase::OnEnabled() {
    Messenger::Subscribe(kind_.wrapper, Bind(&BannerBase::SetPack));
    // A day of doubled gold may have come within reach, or gone, while the banner stood hidden.
    if (doubleGold_) doubleGold_->SetActive(kind_.doubleGold());
}

// Has to name the same key and method as OnEnabled, or the subscription would outlast the enabled
// state.
void BannerBase::OnDisabled() { Messenger::UnSubscribe(kind_.wrapper, Bind(&BannerBase::SetPack)); }

void BannerBase::OnStarted() {
    SetPack();
    StartRoutine(ReadPlace());
}

Routine BannerBase::ReadPlace() {
    // The lists overwrite the place after spawning the banner, so it is read a frame later. Until
    // then bannerFrom_ holds its default, Home.
    co_await NextFrame();
    bannerFrom_ = GetNode().Get<SetBannerOpenFrom>()->BannerFrom;
    switch (bannerFrom_) {
        case BannerFrom::Shop:
        case BannerFrom::Home: GetNode().SetLocalScale(1); break;
        case BannerFrom::PopupBuyBooster:
        case BannerFrom::PopupContinue:
        case BannerFrom::PopupAddSlot: GetNode().SetLocalScale(kScaleInPopups); break;
        default: Log::Error("[BannerBase] {} stands in no known place", kind_.name);
    }
}

void BannerBase::SetPack() {
    const IPack* pack = Pack();
    if (!pack) return;
    data_ = pack->GetPack();
    // data_ is the banner's own copy, so replacing the product leaves the pack as it is. The price
    // and the saving below both follow the replaced product.
    if (kind_.customProductID) data_.first = kind_.customProductID();
    if (doubleGold_) doubleGold_->SetActive(kind_.doubleGold());
    t_Price->SetText(IAPManager::Instance().GetPrice(data_.first).value_or(""));

    for (const auto& reward : data_.second) {
        if (!reward) continue;
        const auto slot = std::ranges::find(kRewardSlots, reward->Name());
        if (slot == std::end(kRewardSlots)) continue;
        UIReward& widget = *uiRewards[slot - std::begin(kRewardSlots)];
        // The amount's position is kept across the two calls, so the layout made with the tile
        // holds whatever they do to it.
        const Vec3 textAt = widget.TextAmount->GetNode().LocalPosition();
        widget.Set(reward);
        widget.SetBannerText();
        widget.TextAmount->GetNode().SetLocalPosition(textAt);
        if (reward->Amount() == 0) tiles_[slot - std::begin(kRewardSlots)]->SetActive(false);
    }
    // Catches the slots that no reward in the list has filled. SetPack switches tiles off but
    // never on, so a slot hidden by one fill stays hidden in the next. This has to precede
    // LayOutRewards, which counts the active tiles.
    for (std::size_t i = 0; i < uiRewards.size(); ++i)
        if (!uiRewards[i]->RewardData || uiRewards[i]->RewardData->Amount() == 0) tiles_[i]->SetActive(false);
    LayOutRewards();
    ShowSaving();
}

void BannerBase::LayOutRewards() {
    std::vector<ui::Node*> shown;
    std::ranges::copy_if(tiles_, std::back_inserter(shown), &ui::Node::IsActive);
    const auto [columns, cell] = GridFor(static_cast<int>(shown.size()));
    // Rounds up. Five tiles give 3 columns, 2 rows and a pitch of 150: the first row stands at x
    // -150, 0 and 150 with y 75, the last at x -75 and 75 with y -75. With no tiles there are no
    // rows and the loop does not run.
    const int rows = (static_cast<int>(shown.size()) + columns - 1) / columns;
    const float pitch = cell + kTileGap;
    for (int i = 0; i < std::ssize(shown); ++i) {
        const int row = i / columns, column = i % columns;
        // A last row that is not full stands centred under the others.
        const int inRow = row == rows - 1 ? static_cast<int>(shown.size()) - row * columns : columns;
        const Vec2 at{(column - (inRow - 1) / 2.f) * pitch, ((rows - 1) / 2.f - row) * pitch};
        shown[i]->Size(cell).At(at);
        RewardTile::Fit(*shown[i]);
    }
}

void BannerBase::ShowSaving() {
    // Sums the whole reward list, including kinds that have no slot and so are not seen on the
    // banner.
    int worth = 0;
    for (const auto& reward : data_.second)
        if (reward) worth += PackOfferView::GoldWorth(*reward);
    const int saving = PackOfferView::SavingOf(data_.first, worth);
    saving_->SetActive(saving > 0);
    savingText_->SetText(fmt::format("SAVE<br><size=130%>{}%</size>", saving));
}

void BannerBase::OnClickBuyPack() {
    SoundManager::Play(SoundKey::TapButton);
    const IPack* pack = Pack();
    if (!pack) return NotifierCommon::Show("Pack error, contact admin");
    // The product and the doubling are asked for at the click, so a change since the last SetPack
    // counts for the purchase.
    const std::string product = kind_.customProductID ? kind_.customProductID() : pack->GetPack().first;
    PackPurchase::BuyAs(*pack, product, kind_.doubleGold && kind_.doubleGold(), Where_SourceSink::ShopIAP, kind_.why,
                        Bind(&BannerBase::ClaimReward), true);
}

void BannerBase::ClaimReward() {
    // The claim animation waits for the notice to close, while onClaim runs as soon as the notice
    // has been opened.
    IAPManager::ShowSuccess(Bind(&BannerBase::AnimationClaim));
    if (kind_.onClaim) kind_.onClaim();
}

}  // namespace lanehop
