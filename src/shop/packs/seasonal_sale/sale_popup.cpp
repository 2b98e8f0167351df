#include "shop/packs/seasonal_sale/sale_popup.h"

#include "player/rewards/reward_extensions.h"
#include "shop/reward_flight.h"
#include "toolkit/kit/kit.h"

namespace lanehop {
namespace {

constexpr float kPictureHeight = 330;
constexpr Vec2 kPictureSize{560, 320};

// The warning of the last days, pinned to the picture's top right corner.
constexpr Vec2 kLastDaysSize{330, 96};
constexpr Vec2 kLastDaysAt{-24, -22};
constexpr float kLastDaysTurn = 6;
constexpr float kClockSize = 70;

}  // namespace

void SalePopupView::Build(ui::Node& root, const SaleLook& look, Action onClose, Action onBuy) {
    panel_ = &kit::Panel(root, "", {.onClose = std::move(onClose), .tone = look.tone});
    ui::Image& picture = kit::Showcase(*panel_, look.picture, kPictureHeight).Size(kPictureSize);

    Node& well = *picture.GetNode().Parent();
    ui::Node& pin =
        ui::AddNode(well, "LastDays").Size(kLastDaysSize).Anchor(ui::TopRight).Pivot({1, 1}).At(kLastDaysAt);
    ui::Image& plate = kit::Plate(pin, kLastDaysSize).Turned(kLastDaysTurn);
    kit::Picture(plate, Icon::Clock, kClockSize).Anchor(ui::Left).At(50, 2);
    kit::Label(plate, "Last days!", 44, kit::kNavy).Tint(kit::kGold).Stretch({92, 12, 20, 16});
    kit::Pulse(plate.GetNode(), 0.06f);
    lastDays_ = &pin.GetNode();
    lastDays_->SetActive(false);

    kit::Body(*panel_, look.blurb);
    offer_ = &ui::AddWidget<PackOfferView>(*panel_, "Offer", std::move(onBuy));
}

void SalePopupView::Show(const SaleTerms& terms, int index) {
    const SalePack& pack = terms.packs[index == 0 ? 0 : 1];
    panel_->title->SetText(fmt::format(fmt::runtime(terms.look.title), index + 1));
    RewardList contents;
    for (const RewardInfo& row : pack.contents) contents.push_back(RewardExtensions::CastToReward(row));
    offer_->SetPack({pack.productId, contents});
    // A sale tells the saving it states and the price before it; a sale that states none tells no saving at all. Its
    // price before would be the price itself, which the pay button shows already.
    offer_->ShowSaving(pack.saleOff,
                       pack.saleOff > 0 ? IAPManager::Instance().GetIapOriginPrice(pack.productId, pack.saleOff) : "");
}

void SalePopupView::ShowLastDays(bool shown) { lastDays_->SetActive(shown); }

bool SalePopupView::ShowsLastDays() const { return lastDays_->IsActive(); }

void SalePopupView::FlyHome(const std::vector<Handle<UIReward>>& widgets) {
    std::vector<RewardFlight::Tile> tiles;
    for (const Handle<UIReward>& widget : widgets)
        if (widget && widget->RewardData) tiles.push_back({*widget->ImageReward, widget->RewardData});
    RewardFlight::Start(std::move(tiles), RewardFlight::Here());
}

}  // namespace lanehop
