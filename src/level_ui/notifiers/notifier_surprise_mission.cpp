/*
 * Lays out a banner with a chest, a clock and one slot for each mission target, and later sends
 * the granted reward from the chest to the HUD. Show rebuilds the slots and must come before
 * UpdatePoints, which only rewrites the counts. Slots and targets are matched by position alone,
 * so the order of the targets has to stay the same between the two. The root node and the clock's
 * text are fields of the base class.
 */
#include "level_ui/notifiers/notifier_surprise_mission.h"

#include "core/board/dimensions.h"
#include "core/board/manager_color.h"
#include "core/game/game_manager.h"
#include "core/game/resource_game.h"
#include "level_ui/hud/in_game_ui.h"
#include "player/config/game_context.h"
#include "player/progress/wrapper_level.h"
#include "toolkit/context/messenger.h"

namespace lanehop {
namespace {

constexpr float kScale = 0.9f;
constexpr float kHeight = 140, kChestWidth = 190, kSlotWidth = 200, kMargin = 24;

// Any length other than 45 or 60 gets the green chest.
const char* ChestSkin(int coolDown) { return coolDown == 45 ? "blue" : coolDown == 60 ? "purple" : "green"; }

/// White, to be tinted.
Sprite IconOf(MissionTarget target) {
    if (target.seats == MissionTarget::kPassengers) return Sprite("missions/passenger");
    return Sprite(target.seats == kCarSeats   ? "missions/car"
                  : target.seats == kVanSeats ? "missions/van"
                                              : "missions/bus");
}

Color TintOf(MissionTarget target) {
    const auto& colors = ResourceGame::Instance().DictionaryColor;
    const auto found = colors.find(GameManager::Get<Manager_Color>()->GetColor(target.color));
    // A colour without an entry in the dictionary leaves the icon white instead of failing.
    return found == colors.end() ? kWhite : found->second;
}

}  // namespace

void NotifierSurpriseMission::OnCreated() {
    Element::OnCreated();
    root_ = &ui::AddNode(GetNode(), "Root").Anchor(ui::Bottom).At(0, 315);  // between the boosters and the field
    card_ = &ui::AddImage(*root_, Sprite("kit/row"));
    slotRow_ = &ui::AddNode(*card_, "Targets").Anchor(ui::Left).At(kChestWidth, 4);
    chest_ = &ChestView::AddTo(*card_, 160).Anchor(ui::Left).At(kChestWidth / 2, 26);
    auto& clock = kit::Plate(*card_, {160, 60}).Anchor(ui::Left).At(kChestWidth / 2, -58);
    kit::Picture(clock, Icon::Clock, 62).At(-60, 0);
    textTime_ = &kit::Label(clock, "", 46).Size(100, 60).At(20, 2);
}

NotifierSurpriseMission::Slot NotifierSurpriseMission::AddSlot(MissionTarget target, float x) {
    const bool passenger = target.seats == MissionTarget::kPassengers;
    const float countX = passenger ? 80 : 100;
    auto& slot = ui::AddNode(*slotRow_, "Target").At(x, 0);
    kit::Picture(slot, IconOf(target), passenger ? 104 : 132).Tint(TintOf(target));
    // Count and tick share one place, because UpdatePoints shows just one of them at a time.
    return {&kit::Caption(slot, "", 60).Size(70, 80).At(countX, 0), &kit::Picture(slot, Icon::Check, 70).At(countX, 0)};
}

void NotifierSurpriseMission::Show(const MissionTargets& targets, int coolDown) {
    slotRow_->DestroyChildren();
    slots_.clear();
    // Slots are placed by how many exist already, so their centres fall at x = 62, 262, 462 and so
    // on.
    for (const MissionTarget& target : targets.Keys())
        slots_.push_back(AddSlot(target, 62 + kSlotWidth * slots_.size()));
    // The card grows with its slots: two targets make it 190 + 2 * 200 + 24 = 614 wide.
    card_->Size(kChestWidth + kSlotWidth * slots_.size() + kMargin, kHeight);
    chest_->Clips().SetSkin(ChestSkin(coolDown));
    // Runs after the slots exist, since it fills in the texts and ticks that AddSlot left unset.
    UpdatePoints(targets);
    PopUp(kScale);
}

void NotifierSurpriseMission::UpdatePoints(const MissionTargets& targets) {
    auto slot = slots_.begin();
    // Walks the slots in step with the values, so `targets` may not hold more entries than the
    // last Show was given.
    for (const int left : targets.Values()) {
        // A count of zero or below clears the number and shows the tick in its place.
        slot->textQuantity->SetText(left > 0 ? std::to_string(left) : "");
        slot++->tick->Shown(left <= 0);
    }
}

Routine NotifierSurpriseMission::CoFloatReward(std::shared_ptr<IReward> rewardData) {
    InGameUI& hud = InGameUI::Instance();
    // Taken first, as a plain position, so the flights to the HUD do not depend on the chest
    // staying where it is.
    const Vec3 start = chest_->GetNode().Position();
    if (dynamic_cast<GoldReward*>(rewardData.get())) {
        // The gold bar is brought in at once for the flight, and the callback fades it out again
        // over half a second.
        hud.ShowBarTop(1, 0);
        hud.GoldOutGame->MoreValue(rewardData->Amount()).DoCollectAnim(start, 1, hud.Bind([&hud] {
            hud.ShowBarTop(0, 0.5f);
        }));
    } else if (const auto* booster = dynamic_cast<BoosterReward*>(rewardData.get())) {
        // The claim may have told the counter already, so it is set to the stock rather than raised.
        const int stock = GameContext::WrapperLevel().BoosterCount(BoosterReward::StockName(booster->Booster()));
        // The HUD may have no counter for this booster, and then nothing is shown.
        if (const auto counter = hud.Booster[static_cast<int>(booster->Booster())])
            counter->ReplaceValue(stock).DoCollectAnim(start, 1, [] { Messenger::Send<BoosterCountChanged>(); });
    } else if (dynamic_cast<SlotReward*>(rewardData.get())) {
        // Beside the banner, which is on its way out.
        auto& item = ui::AddWidget<UIReward>(*GetNode().Parent(), "MissionReward").Set(rewardData);
        RewardExtensions::SetPositionFloat(item, *chest_, Vec3(0));
        // The one branch that waits. With gold or a booster the routine ends while the HUD is
        // still animating.
        co_await RewardExtensions::DoFloat(item, *item.canvasGroup);
        item.GetNode().Destroy();
    }
}

}  // namespace lanehop
