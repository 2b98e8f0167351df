#include "shop/packs/pack_offer_view.h"

#include <charconv>

#include "common_ui/store/iap_manager.h"
#include "player/config/ab_testing_data.h"
#include "shop/reward_tile.h"

namespace lanehop {
namespace {

constexpr float kTile = 170, kTileGap = 14, kWellPadding = 34;

// The row under the rewards: the saving, the price before it, and the pay button, as wide as the well.
constexpr float kBurstSize = 170;
constexpr float kBurstTurn = -12;
constexpr Vec2 kWasSize{170, 80};
constexpr Vec2 kPaySize{380, 160};
constexpr float kPayFont = 64;
constexpr float kRowGap = 20;
constexpr Color kStrike = Rgb(0xE5243B);

// What things are worth in gold, for the saving. Boosters and lots cost what they cost in a level; an hour of a timed
// reward counts as a lot bought, or as the lives an hour of play would spend.
constexpr int kGoldPerDollar = 1000;  // as the smallest gold pack sells it
constexpr int kLivesPerHour = 3;
constexpr int kHour = 3600;
/// Below this a saving is not worth a word; past the most it reads as a trick.
constexpr int kLeastSaving = 10, kMostSaving = 90;

int Price(ABDataType type) { return ABTestingData::GetABTestingData(type); }

/// The product's price in dollars, as the catalogue has it: every product is priced in dollars there.
double DollarsOf(const std::string& productId) {
    const auto product = IAPCatalog::Find(productId);
    if (!product) return 0;
    const std::string text = IAPCatalog::DefaultPrice(*product);
    const std::size_t digits = text.find_first_of("0123456789");
    double dollars = 0;
    if (digits != std::string::npos) std::from_chars(text.data() + digits, text.data() + text.size(), dollars);
    return dollars;
}

/// Columns of a grid of that many tiles: one row up to four, then two.
int ColumnsFor(int count) {
    if (count <= 4) return std::max(count, 1);
    return count <= 6 ? 3 : 4;
}

}  // namespace

int PackOfferView::GoldWorth(const IReward& reward) {
    using enum ABDataType;
    const std::string name = reward.Name();
    const int amount = reward.Amount();
    if (name == "Gold") return amount;
    if (name == "Sort") return amount * Price(sort);
    if (name == "Shuffle") return amount * Price(shuffle);
    if (name == "Vip") return amount * Price(vip);
    if (name == "Merge") return amount * Price(merge);
    if (name == "SlotBooster") return amount * Price(slot);
    if (name == "Live") return amount * Price(life);
    if (name == "Slot") return static_cast<int>(std::int64_t{amount} * Price(slot) / kHour);
    if (name == "UnlimitedLive") return static_cast<int>(std::int64_t{amount} * Price(life) * kLivesPerHour / kHour);
    return 0;
}

int PackOfferView::SavingOf(const std::string& productId, int goldWorth) {
    const double dollars = DollarsOf(productId);
    if (dollars <= 0 || goldWorth <= 0) return 0;
    const int saving = static_cast<int>((1 - dollars * kGoldPerDollar / goldWorth) * 100) / 5 * 5;
    return saving < kLeastSaving ? 0 : std::min(saving, kMostSaving);
}

void PackOfferView::OnCreated() {
    Element::OnCreated();
    GetNode().Add<ui::Layout>(ui::Layout::Kind::Column, Vec2(28)).FitContent(false, true);
    Size(kWidth, 0);

    well_ = &kit::Well(GetNode(), kTile + 2 * kWellPadding);
    grid_ = &ui::AddGrid(*well_, 1, Vec2(kTileGap)).Named("Rewards").GetNode();

    auto& row = ui::AddRow(GetNode(), kRowGap);
    burst_ = &ui::AddNode(row, "Saving").Size(kBurstSize);
    ui::Node& badge = ui::AddNode(*burst_, "Badge").Stretch().Turned(kBurstTurn);
    kit::Picture(badge, Sprite("packs/burst"), kBurstSize);
    burstText_ = &kit::Label(badge, "", 46, Rgb(0x8A1208)).Stretch({24, 44, 24, 48});
    kit::Pulse(badge, 0.05f, 1.1f);
    was_ = &ui::AddNode(row, "Was").Size(kWasSize);
    wasText_ = &kit::Caption(*was_, "", 48).Stretch();
    ui::AddImage(*was_, Sprite("kit/rounded")).Named("Strike").Tint(kStrike).Size(kWasSize.x * 0.8f, 8).Turned(-8);
    pay_ = &kit::Button(row, "", kit::Orange, onBuy_).Named("BuyPack").Size(kPaySize).FontSize(kPayFont).Pulsing();
}

ui::Node& PackOfferView::AddTile() {
    return ui::AddImage(*grid_, Sprite("kit/tile")).Named("Tile").Size(kTile).GetNode();
}

void PackOfferView::SetPack(const std::pair<std::string, RewardList>& pack, std::vector<OfferTile> extra) {
    const auto& [productId, rewards] = pack;
    rewards_.clear();

    // The layout counts only active children, and the old grid goes only at the frame's end.
    grid_->SetActive(false);
    grid_->Destroy();
    int count = static_cast<int>(extra.size());
    for (const auto& reward : rewards)
        if (reward && reward->Amount() > 0 && RewardExtensions::SpriteCommon(reward->Name())) ++count;
    const int columns = ColumnsFor(count), rows = std::max(1, (count + columns - 1) / columns);
    grid_ = &ui::AddGrid(*well_, columns, Vec2(kTileGap)).CenterLastRow().Named("Rewards").GetNode();
    well_->Size(kWidth, rows * kTile + (rows - 1) * kTileGap + 2 * kWellPadding);

    int worth = 0;
    for (const OfferTile& tile : extra) {
        RewardTile::AddPicture(AddTile(), tile.icon, tile.amount);
        worth += tile.goldWorth;
    }
    for (const auto& reward : rewards) {
        // A row of no known kind, or one of nothing, is granted as it is but not shown.
        if (!reward || reward->Amount() <= 0 || !RewardExtensions::SpriteCommon(reward->Name())) continue;
        auto& widget = RewardTile::Add(AddTile()).Set(reward);
        widget.SetBannerText();
        rewards_.emplace_back(widget);
        worth += GoldWorth(*reward);
    }

    const IAPManager& store = IAPManager::Instance();
    saving_ = SavingOf(productId, worth);
    burst_->SetActive(saving_ > 0);
    burstText_->SetText(fmt::format("-{}%", saving_));
    was_->SetActive(saving_ > 0);
    if (saving_ > 0) wasText_->SetText(store.GetIapOriginPrice(productId, saving_));
    pay_->SetText(store.GetPrice(productId).value_or(""));
}

std::vector<Handle<UIReward>> PackOfferView::RewardWidgets() const { return rewards_; }

void PackOfferView::ShowSaving(int percent, const std::string& wasPrice) {
    saving_ = std::max(percent, 0);
    burst_->SetActive(saving_ > 0);
    burstText_->SetText(fmt::format("-{}%", saving_));
    was_->SetActive(saving_ > 0 && !wasPrice.empty());
    wasText_->SetText(wasPrice);
}

}  // namespace lanehop
