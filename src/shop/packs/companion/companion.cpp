/*
 * Decides when the companion's offer appears, counts its charges and applies its purchases.
 * LoseGame keeps the losing streak in the record, ConditionStartLevelPopup reads it at a level's
 * start, and Buy or NotBuy then moves the level or the time before which the offer stays away. The
 * server's message creates the wrapper, and syncing it creates the bonus that spends a Full3Slot
 * charge at a level's start. Grant also works without the wrapper, on the stored record alone.
 */
#include "shop/packs/companion/companion.h"

#include <array>

#include "common_ui/flow/queue_action_show.h"
#include "level_ui/notifiers/notifier_in_game_booster.h"
#include "player/config/game_context.h"
#include "player/records/client_data.h"
#include "sdk/facade/vocabulary.h"
#include "shop/packs/companion/popup_companion.h"
#include "toolkit/time/wrapper_time.h"

namespace lanehop {
namespace {

/// By the price step, from 1: what a player pays who has never bought anything, and one who has.
constexpr std::array<std::string_view, 3> kFirstPurchasePrice = {"inapp_1_usd", "inapp_1_usd", "inapp_2_usd"};
constexpr std::array<std::string_view, 3> kPurchasedPrice = {"inapp_2_usd", "inapp_2_usd", "inapp_3_usd"};
constexpr int kMostCountBuy = 3;
/// A purchase hides the offer until the next block of this many levels.
constexpr int kLevelsPerBlock = 50;
/// The offer shows from the third loss in a row on the level.
constexpr int kLossesBeforeOffer = 2;

std::string NameOf(WrapperCompanion::ActiveType type) {
    // The enum's value is the index, so kActiveNames has to keep the enum's order. The names are
    // also the keys in saved records: after a rename, old charges would read as 0.
    return std::string(WrapperCompanion::kActiveNames[static_cast<int>(type)]);
}

void AddCharges(CompanionData& record, WrapperCompanion::ActiveType type, int change) {
    int& charges = record.active[NameOf(type)];
    charges = AddClamped(charges, change);
}

}  // namespace

void SCCompanion::OnData() { GameDataCenter::GetOrCreate<WrapperCompanion>().SyncFromServer(data); }

void SCCompanion::Check(const Json& payload, const RecordRules& rules) const {
    WithFields::Check(payload, rules);
    if (data.lose.size() != 2) throw JsonError("data.lose: is not a level and a count");
}

bool WrapperCompanion::Unlock() const { return GameContext::LevelCurrent() >= GameContext::levelUnlockCompanion; }

bool WrapperCompanion::ConditionStartLevelPopup() {
    const int level = GameContext::LevelCurrent();
    return Unlock() && level >= data.nextLevelOpen && WrapperTime::CurrentSecond() >= data.nextTimeOpen &&
           LoseLevel() == level && LossesInARow() > kLossesBeforeOffer;
}

void WrapperCompanion::ActionShowPopup() { PopupCompanion::Get().SetOnBack(&QueueActionShow::HandOver).ShowPopup(); }

void WrapperCompanion::LoseGame() {
    const int level = GameContext::LevelCurrent();
    if (data.lose.size() != 2) data.lose = {0, 0};
    // The count is settled before the level is overwritten, because it depends on the old level.
    // From {30, 2}, a loss on level 30 gives {30, 3}, enough for the offer, while a loss on level
    // 31 gives {31, 1}.
    data.lose[1] = data.lose[0] == level ? AddClamped(data.lose[1], 1) : 1;
    data.lose[0] = level;
    SaveAndSend();
}

void WrapperCompanion::UpdateActiveData(ActiveType type, int change) {
    AddCharges(data, type, change);
    SaveAndSend();
}

int WrapperCompanion::ChargesIn(const CompanionData& record, ActiveType type) {
    const int* charges = record.active.Find(NameOf(type));
    return charges ? *charges : 0;
}

std::string WrapperCompanion::GetKeyPrice() const {
    // A countBuy of 0, 1 or 2 gives step 1, 2 or 3, and 3 stays at step 3, so the third purchase
    // and later ones share the last price.
    const int step = std::min(data.countBuy + 1, kMostCountBuy);
    const auto& prices = ClientData::UserInfo().vipPoint <= 0 ? kFirstPurchasePrice : kPurchasedPrice;
    return std::string(prices[std::clamp(step, 1, kMostCountBuy) - 1]);
}

int WrapperCompanion::GetNextLevelOpen() {
    // The integer division drops the place within the block: on level 73, 73 / 50 * 50 is 50, and
    // the result is 101.
    return GameContext::LevelCurrent() / kLevelsPerBlock * kLevelsPerBlock + kLevelsPerBlock + 1;
}

void WrapperCompanion::ApplyPurchase(CompanionData& record) {
    AddCharges(record, ActiveType::Full3Slot, kFull3SlotPerPurchase);
    AddCharges(record, ActiveType::FreeRevive, kFreeRevivePerPurchase);
    record.countBuy = std::min(record.countBuy + 1, kMostCountBuy);
    record.nextLevelOpen = GetNextLevelOpen();
    // Clears the pause left by an earlier refusal, so that only the level limit remains.
    record.nextTimeOpen = 0;
}

void WrapperCompanion::Buy() {
    ApplyPurchase(data);
    SaveAndSend();
}

void WrapperCompanion::NotBuy() {
    data.nextTimeOpen = WrapperTime::CurrentSecond() + secondReactive;
    SaveAndSend();
}

void WrapperCompanion::AfterSyncData() { GameDataCenter::GetOrCreate<WrapperBonusTripleSlot>(); }

bool WrapperBonusTripleSlot::ConditionStartLevelPopup() {
    const WrapperCompanion* companion = GameDataCenter::Get<WrapperCompanion>();
    return companion && companion->Charges(WrapperCompanion::ActiveType::Full3Slot) > 0;
}

void WrapperBonusTripleSlot::ActionShowPopup() {
    QueueActionShow::Instance().StartRoutine([]() -> Routine {
        // The charge is spent and saved before the animation starts, so leaving the level halfway
        // does not give it back. The queue goes on only after the lots have had their animation.
        if (auto* companion = GameDataCenter::Get<WrapperCompanion>())
            companion->UpdateActiveData(WrapperCompanion::ActiveType::Full3Slot, -1);
        co_await NotifyManager::Instance().GetNotifier<NotifierInGameBooster>().DoBonusTripleSlot();
        QueueActionShow::HandOver();
    });
}

void CompanionPurchase::Grant(const PurchaseRequest&) {
    BaseCollector::Claim(WrapperCompanion::RewardLiveUnlimited(),
                         {Why_SourceSink::Companion, Where_SourceSink::InGame});
    // A live wrapper holds its own copy of the record, and its next save would overwrite a
    // purchase written to storage alone.
    if (auto* companion = GameDataCenter::Get<WrapperCompanion>()) return companion->Buy();
    CompanionData record = LoadRecord<CompanionData>(WrapperCompanion::Key()).value_or(CompanionData{});
    WrapperCompanion::ApplyPurchase(record);
    // SaveAndSend does not run on this path, so the sequence is raised by hand before the record
    // is stored.
    ++record.sequence;
    StoreRecord(WrapperCompanion::Key(), record);
}

}  // namespace lanehop
