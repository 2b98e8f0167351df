/*
 * Builds the shop page and plays out what happens after a purchase. ShopUI creates the cards and
 * passes itself to them; a card starts the purchase or the ad and, when it succeeds, calls back
 * into the page. The order matters: DoImmediatelyGold first, which sets collecting_ so that the
 * page's own counter ignores the gold message, then the messages, and then DoCollectGold or
 * FlyRewards for the show. DoCollectGold clears collecting_ when its count ends. The page either
 * owns its counter or uses one handed in, and ownsGold_ decides whether gold messages refresh it
 * here.
 */
#include "shop/shop_ui.h"

#include "ads/ads_manager.h"
#include "common_ui/ads/popup_ads.h"
#include "common_ui/widgets/ui_resource_gold.h"
#include "engine/input/input_lock.h"
#include "engine/ui/canvas.h"
#include "engine/ui/group.h"
#include "home/screen/home_tab_manager.h"
#include "player/config/game_context.h"
#include "sdk/facade/vocabulary.h"
#include "toolkit/context/messenger.h"
#include "toolkit/notify/notifier_common.h"
#include "toolkit/sound/sound_manager.h"

namespace lanehop {
namespace {

constexpr Color kSkyTop = Rgb(0x2E9BF5), kSkyBottom = Rgb(0xBDEBFF);
constexpr float kHeaderHeight = 210;
constexpr float kPageWidth = 1000;
constexpr float kGridSpacing = 24;
constexpr float kBannerTile = 118;
constexpr Color kShowcaseSky = Rgb(0x58B8FF);
/// After the coins have landed, before the counter fades out.
constexpr float kCounterRestSeconds = 1;
/// The size of the gold heaps that fly from a pack banner to the home tab.
constexpr float kBannerIconScale = 0.7f;

/// The heap that pictures the pack, from the smallest.
Sprite HeapOf(int row) { return row <= 0 ? Sprite(Icon::Gold) : Sprite(fmt::format("shop/gold_{}", row)); }

/// How much more gold a dollar buys in this pack than in the smallest one, in percent.
int BonusPercent(const GoldPack& pack, const GoldPack& smallest) {
    const int dollars = IAPCatalog::GetVipPoint(pack.key), smallestDollars = IAPCatalog::GetVipPoint(smallest.key);
    // Without a price or an amount there is nothing to compare, and the divisions below need
    // dollars above zero.
    if (dollars <= 0 || smallestDollars <= 0 || pack.lsRewards.empty() || smallest.lsRewards.empty()) return 0;
    const double rate = double(pack.lsRewards[0]->Amount()) / dollars;
    const double smallestRate = double(smallest.lsRewards[0]->Amount()) / smallestDollars;
    // With 1000 gold for 2 dollars as the smallest, 6000 for 10 gives rates of 500 and 600, so 1.2
    // - 1 becomes 20.
    return static_cast<int>(std::lround((rate / smallestRate - 1) * 100));
}

std::string PriceOf(const std::string& key) { return IAPManager::Instance().GetPrice(key).value_or(""); }

}  // namespace

// ---- A pack of gold ----

void UIGoldPack::OnCreated() {
    Element::OnCreated();
    Size(kSize);
    ui::AddImage(GetNode(), Sprite("kit/tile")).Stretch();
    iconPack_ = &kit::Picture(GetNode(), {}, 250).Anchor(ui::Top).At(0, -150);
    tAmount_ = &kit::Label(GetNode(), "", 66).Size(290, 80).Anchor(ui::Bottom).At(0, 200);
    bIap_ = &kit::Button(GetNode(), "", kit::Orange, Bind(&UIGoldPack::OnClickBuyIAP))
                 .Size(280, 130)
                 .FontSize(60)
                 .Anchor(ui::Bottom)
                 .At(0, 84);
    // Stands on the same spot as bIap_; SetPack shows one of the two.
    bAds_ = &kit::Button(GetNode(), "", kit::Blue, Bind(&UIGoldPack::OnClickAds))
                 .Size(280, 130)
                 .FontSize(48)
                 .WithIcon(Icon::Video)
                 .Anchor(ui::Bottom)
                 .At(0, 84);
    bonus_ = &ui::AddImage(GetNode(), Sprite("shop/burst")).Size(136).Anchor(ui::TopRight).At(-46, -34).GetNode();
    tBonus_ = &kit::Label(*bonus_, "", 40, kit::EdgeOf(kit::Red)).Stretch({24, 30, 24, 34}).Turned(12);
    kit::Pulse(*bonus_, 0.05f, 1.6f);
}

UIGoldPack& UIGoldPack::SetPack(const GoldPack& data, ShopUI& shopUI) {
    shopUI_ = shopUI;
    key_ = data.key;
    lsReward_ = data.lsRewards;
    const auto& packs = GameDataCenter::GetOrCreate<WrapperShop>().ListGoldPack;
    // The place in the full list, ad pack included; it picks the heap, names the node and goes
    // along with the purchase. A key that is not in the list gives the list's size.
    row_ = static_cast<int>(std::ranges::find(packs, key_, &GoldPack::key) - packs.begin());
    const bool ads = key_ == WrapperShop::kAdsKey;
    GetNode().SetName(ads ? "GoldPackAds" : fmt::format("GoldPack{}", row_));

    iconPack_->SetSprite(HeapOf(row_));
    tAmount_->SetText(lsReward_.empty() ? "" : ContextExtension::FormatNumber(lsReward_.front()->Amount()));
    bIap_->Shown(!ads);
    bAds_->Shown(ads);
    if (ads) {
        UpdateUIAds();
    } else {
        bIap_->SetText(PriceOf(key_));
        // Named after the label as it reads, so the text has to be set first.
        bIap_->GetNode().SetName(bIap_->Label().GetText());
    }
    // The first pack that is not the ad pack serves as the yardstick, so the bought packs have to
    // start with the smallest one. Compared with itself it gives 0, and its badge stays hidden.
    const auto smallest = std::ranges::find_if(packs, [](const GoldPack& p) { return p.key != WrapperShop::kAdsKey; });
    ShowBonus(ads || smallest == packs.end() ? 0 : BonusPercent(data, *smallest));
    return *this;
}

void UIGoldPack::ShowBonus(int percent) {
    bonus_->SetActive(percent > 0);
    tBonus_->SetText(fmt::format("+{}%\nmore", percent));
}

void UIGoldPack::UpdateUIAds() {
    const int left = GameDataCenter::GetOrCreate<WrapperShop>().Data().goldAdsTime;
    bAds_->SetText(fmt::format("Free ({})", left));
    bAds_->SetTone(left > 0 ? kit::Blue : kit::Grey);
}

void UIGoldPack::OnClickAds() {
    SoundManager::Play(SoundKey::TapButton);
    // In grey, the button keeps this handler, so the count is checked on the tap as well.
    if (GameDataCenter::GetOrCreate<WrapperShop>().Data().goldAdsTime <= 0)
        return NotifierCommon::Show("Comeback tomorrow");
    PopupAds::ShowAndOpenAds(Bind(&UIGoldPack::ClaimRewardAds), {},
                             AdsManager::Placement(AdsManager::AdsWhere::GoldPack));
}

void UIGoldPack::ClaimRewardAds() {
    if (!shopUI_) return;
    // Before the claim and its message: it sets collecting_, without which OnGoldChanged would
    // already count up to the new amount and leave nothing for the coins.
    shopUI_->DoImmediatelyGold();
    BaseCollector::Claim(lsReward_, {Why_SourceSink::PackGoldAds, Where_SourceSink::ShopAds});
    Messenger::Send<GoldReward>();
    shopUI_->DoCollectGold(tAmount_->GetNode().Position());
    GameDataCenter::GetOrCreate<WrapperShop>().BuyGoldPackAds();
    UpdateUIAds();
}

void UIGoldPack::OnClickBuyIAP() {
    SoundManager::Play(SoundKey::TapButton);
    IAPManager::Instance().BuyProduct(
        {key_, Where_SourceSink::ShopIAP, Why_SourceSink::PackGoldIAP, std::to_string(row_)},
        Bind(&UIGoldPack::ClaimReward));
}

void UIGoldPack::ClaimReward() {
    // Ahead of the message for the same reason as in ClaimRewardAds.
    if (shopUI_) shopUI_->DoImmediatelyGold();
    // The store has granted the gold before this runs.
    Messenger::Send<GoldReward>();
    // The coins wait for the notice's callback. The page is looked at again there, since it may be
    // gone by then.
    IAPManager::ShowSuccess(Bind([this] {
        if (shopUI_) shopUI_->DoCollectGold(tAmount_->GetNode().Position());
    }));
}

// ---- A banner of several rewards ----

void UIBannerPack::OnCreated() {
    Element::OnCreated();
    Size(kPageWidth, 540);
    ui::AddImage(GetNode(), Sprite("kit/panel")).Stretch();
    ui::Image& sky =
        ui::AddImage(GetNode(), Sprite("kit/rounded")).Tint(kShowcaseSky).Size(250).Anchor(ui::TopLeft).At(165, -220);
    kit::Halo(ui::AddWidget<ui::Mask>(sky, "Sky").Stretch(6), 400, kWhite);
    kit::Bob(kit::Picture(sky, Icon::NoAds, 200).GetNode(), 8);
    kit::Caption(GetNode(), "No more ad breaks and no banners, for good.", 48)
        .Wrap()
        .Size(600, 170)
        .Anchor(ui::TopRight)
        .At(-340, -220);
    tiles_ = &ui::AddRow(GetNode(), 10).Anchor(ui::BottomLeft).Pivot(ui::Left).At(44, 118);
    tPrice_ = &kit::Button(GetNode(), "", kit::Orange, Bind(&UIBannerPack::OnClickBuy))
                   .Size(260, 136)
                   .FontSize(60)
                   .Pulsing()
                   .Anchor(ui::BottomRight)
                   .At(-166, 118);
    kit::Ribbon(GetNode(), "No Ads", kit::Purple).Size(620, 170).Anchor(ui::Top).At(0, 10);
}

void UIBannerPack::SetPack(const RemoveAdsPack& data, ShopUI& shopUI) {
    shopUI_ = shopUI;
    key_ = data.key;
    lsReward_ = data.lsRewards;
    tPrice_->SetText(PriceOf(key_));
    tPrice_->GetNode().SetName(tPrice_->Label().GetText());
    // Tiles and icons are added, not replaced, so a second call would show the rewards twice.
    // icons_ follows the order of lsReward_, on which ClaimReward relies.
    for (const auto& reward : lsReward_) {
        kit::AmountView& tile = kit::RewardTile(*tiles_, RewardExtensions::SpriteCommon(reward->Name()),
                                                RewardExtensions::BannerText(*reward));
        tile.Size(kBannerTile);
        tile.text->FontSize(38).At(0, 20);
        icons_.emplace_back(tile.icon);
    }
}

void UIBannerPack::OnClickBuy() {
    SoundManager::Play(SoundKey::TapButton);
    IAPManager::Instance().BuyProduct({key_, Where_SourceSink::ShopIAP, Why_SourceSink::PackRemoveAds, ""},
                                      Bind(&UIBannerPack::ClaimReward));
}

void UIBannerPack::ClaimReward() {
    std::vector<RewardFlight::Tile> tiles;
    for (std::size_t i = 0; i < icons_.size() && i < lsReward_.size(); ++i) tiles.push_back({icons_[i], lsReward_[i]});
    if (shopUI_) shopUI_->DoImmediatelyGold();
    Messenger::Send<GoldReward>();
    Messenger::Send<BoosterCountChanged>();
    // The tiles are copied into the callback, as the local list is gone when it runs. Fly passes
    // over pictures that no longer exist.
    IAPManager::ShowSuccess(Bind([this, tiles] {
        if (shopUI_) shopUI_->FlyRewards(tiles);
    }));
}

// ---- The page ----

void ShopUI::OnCreated() {
    Element::OnCreated();
    ui::Bleed(ui::AddImage(GetNode(), kWhite).Gradient(kSkyTop, kSkyBottom).Stretch().BlockTaps().GetNode());
    // Before anything that may touch Gold: it creates the counter when none was handed in, and
    // OnGoldChanged uses Gold without a check.
    BuildHeader(GetNode());

    // Leaves room for the tab bar when the page has its own counter and the home screen exists;
    // otherwise a margin of 30 is enough.
    const float bottom = ownsGold_ && HomeTabManager::TryInstance() ? HomeTabManager::kTabBarHeight : 30;
    content_ =
        &ui::AddScrollList(GetNode(), 40, {0, 100, 0, 80}).Named("ShopList").Stretch({0, kHeaderHeight, 0, bottom});
    Node& column = content_->Content();

    RemoveAdsBanner = &ui::AddWidget<UIBannerPack>(column, "RemoveAdsBanner");
    packBanners_ = &ui::AddColumn(column, 40).Named("PackBanners").GetNode();

    kit::Ribbon(column, "Gold Coins", kit::Orange).Size(620, 170);
    auto& grid = ui::AddGrid(column, 3, Vec2(kGridSpacing));
    WrapperShop& shop = GameDataCenter::GetOrCreate<WrapperShop>();
    // The widgets keep the list's order, so hiding the front one below hides the ad pack as long
    // as that pack is first in ListGoldPack.
    for (const GoldPack& pack : shop.ListGoldPack)
        goldPacks_.push_back(&ui::AddWidget<UIGoldPack>(grid, "GoldPack").SetPack(pack, *this));
    // The ad pack is kept, but the page sells only the six bought ones.
    if (!goldPacks_.empty()) goldPacks_.front()->Shown(false);
    RemoveAdsBanner->SetPack(shop.RemoveAdsPack, *this);
    // DoCollectGold leaves the counter faded out, so showing the page again brings it back, at the
    // current amount and without a count.
    HomePages::Instance().onShown.Add(Bind([this](HomePage page) {
        // Gold that came while the page was out of sight, from another page's purchase or a level, is simply there.
        if (page == HomePage::Shop && ownsGold_ && Gold) {
            Gold->ReplaceValue(GameContext::WrapperLevel().Data().gold).DoImmediately();
            Gold->DoFade(1);
        }
    }));
}

void ShopUI::BuildHeader(Node& root) {
    ui::Node& header = ui::AddNode(root, "Header").Dock(ui::Top).Size(0, kHeaderHeight).StretchX();
    if (!ownsGold_) return;
    auto& counter = kit::Counter(header, "ShopGold", Icon::Gold).Size(360, 96).Anchor(ui::Center).At(0, -4);
    // Faded out after a purchase has counted up, and in again when the page shows.
    counter.GetNode().Add<ui::Group>();
    // ownsGold_ was fixed in the constructor, so it stays true although Gold is no longer null.
    Gold = &counter.GetNode().Add<UIResourceGold>(*counter.icon, *counter.text, SoundName(SoundKey::CoinHome));
    Gold->ReplaceValue(GameContext::WrapperLevel().Data().gold).DoImmediately();
}

void ShopUI::OnEnabled() {
    Messenger::Subscribe<AdsManager::RemoveAdsPack>(Bind(&ShopUI::OnRemoveAds));
    Messenger::Subscribe<GoldReward>(Bind(&ShopUI::OnGoldChanged));
    // Messages sent while the page was disabled did not reach it, so the banner is brought up to
    // date by hand.
    OnRemoveAds();
    content_->ScrollToTop();
}

void ShopUI::OnDisabled() {
    Messenger::UnSubscribe<AdsManager::RemoveAdsPack>(Bind(&ShopUI::OnRemoveAds));
    Messenger::UnSubscribe<GoldReward>(Bind(&ShopUI::OnGoldChanged));
}

void ShopUI::OnRemoveAds() { RemoveAdsBanner->Shown(GameDataCenter::GetOrCreate<WrapperShop>().IsRemoveAdsShown()); }

void ShopUI::OnGoldChanged() {
    // Gold bought here counts up as its coins land.
    if (ownsGold_ && !collecting_) Gold->ReplaceValue(GameContext::WrapperLevel().Data().gold).DoAnim(0.3f);
}

void ShopUI::DoImmediatelyGold() {
    if (!Gold) return;
    collecting_ = true;
    // Ends tweens still running on the counter, such as the fade-out of an earlier purchase, so
    // that they do not work against the fade-in.
    Tween::CompleteAll(&Gold->GetNode());
    Gold->DoFade(1);
}

void ShopUI::DoCollectGold(Vec3 start) {
    if (!Gold) return;
    collecting_ = true;
    // Held by the callback, so that input returns however the count ends.
    auto inputOff = std::make_shared<std::optional<InputLock>>(std::in_place);
    // When the count ends, input returns first, then gold messages move the counter again, and
    // after a second's rest it fades out.
    Gold->ReplaceValue(GameContext::WrapperLevel().Data().gold).DoCollectAnim(start, 1, Bind([this, inputOff] {
                                                                                  inputOff->reset();
                                                                                  collecting_ = false;
                                                                                  Gold->DoFade(0, kCounterRestSeconds);
                                                                              }));
}

void ShopUI::FlyRewards(std::vector<RewardFlight::Tile> tiles) {
    RewardFlight::Targets targets = RewardFlight::Here();
    // The page's counter takes precedence over the HUD's or the home page's.
    if (Gold) targets.gold = Gold;
    // At home, Here names the play button of the home page, which is not the page in view, so a
    // tab takes its place. In a level with a counter handed in, others stays empty and boosters go
    // to their buttons.
    if (ownsGold_) targets.others = RewardFlight::HomeTab();
    targets.iconScale = kBannerIconScale;
    RewardFlight::Start(std::move(tiles), targets);
}

}  // namespace lanehop
