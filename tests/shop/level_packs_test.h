// The fixture for what sells inside a level: a board with its whole interface, the popup flows, the server's
// messages for the packs and the companion, and a stand-in store, wired as start-up wires them.
#pragma once

#include "common_ui/store/popup_purchase_notify.h"
#include "level_ui/level_screen_test.h"
#include "net/session/v_client_manager.h"
#include "player/records/record_rules.h"
#include "sdk/facade/vocabulary.h"
#include "shop/packs/booster_packs/booster_packs.h"
#include "shop/packs/companion/companion.h"
#include "shop/packs/revival/revival_packs.h"

namespace lanehop {

class LevelPacksTest : public LevelScreenTest {
protected:
    explicit LevelPacksTest(int startLevel = 41) : LevelScreenTest(startLevel) {
        Scenes::Register("Test", [](Node& root) { SceneUi::AddTo(root); });
        VClientManager& messages = VClientManager::Instance();
        messages.SetRecordRules(GameRecordRules());
        messages.Register<SCCompanion, SCRevival, SCRevival2, SCRevival3, SCBoosterPack1, SCBoosterPack2>();
        WireGranters();

        FlowPriorityManager& priorities = FlowPriorityManager::Instance();
        priorities.FlowBonusPriority = {{typeid(WrapperBonusSlot), 2}, {typeid(WrapperBonusTripleSlot), 2}};
        priorities.StartLevelPopupsPriority = {{typeid(WrapperCompanion), 0}};
        LevelHooks& level = LevelHooks::Instance();
        level.outOfSpaceFlow = &FlowManager::OutOfSpaceFlow;
        level.onTotalPassengers.Add([](int passengers) { RevivePackManager::TotalPassengers = passengers; });
        level.onPassengersLess.Add([](int passengers) { RevivePackManager::PassengersLess = passengers; });

        FeatureHooks& features = FeatureHooks::Instance();
        features.freeRevives = [] { return Companion() ? Companion()->Charges(Charge::FreeRevive) : 0; };
        features.useFreeRevive = [] { Companion()->UpdateActiveData(Charge::FreeRevive, -1); };
        features.isFullSlotBonus = [] { return Companion() && Companion()->Charges(Charge::Full3Slot) > 0; };
        phone.storeScript.answer = StoreScript::Answer::Buy;
    }
    ~LevelPacksTest() override {
        for (const char* why :
             {Why_SourceSink::Companion, Why_SourceSink::RevivalPack_1, Why_SourceSink::RevivalPack_2,
              Why_SourceSink::RevivalPack_3, Why_SourceSink::BoosterPack1, Why_SourceSink::BoosterPack2})
            IAPManager::SetGranter(why, {});
        RevivePackManager::TotalPassengers = RevivePackManager::PassengersLess = RevivePackManager::BuyCount = 0;
    }

    using Charge = WrapperCompanion::ActiveType;

    static void WireGranters() {
        IAPManager::SetGranter(Why_SourceSink::Companion, &CompanionPurchase::Grant);
        IAPManager::SetGranter(Why_SourceSink::RevivalPack_1, &RevivalPurchase::Grant<WrapperRevival>);
        IAPManager::SetGranter(Why_SourceSink::RevivalPack_2, &RevivalPurchase::Grant<WrapperRevival_2>);
        IAPManager::SetGranter(Why_SourceSink::RevivalPack_3, &RevivalPurchase::Grant<WrapperRevival_3>);
        IAPManager::SetGranter(Why_SourceSink::BoosterPack1, &PackPurchase::Grant<WrapperBoosterPack1>);
        IAPManager::SetGranter(Why_SourceSink::BoosterPack2, &PackPurchase::Grant<WrapperBoosterPack2>);
    }
    /// A scene with the popups and no level, as between levels.
    static void OffBoard() {
        Scenes::Load("Test");
        Scenes::ApplyChanges();
    }
    /// As a killed process comes back: the saves and the store's own records, and what it still owes granted.
    static void Revive() {
        Restart();
        WireGranters();
        IAPManager::Instance().GrantPending();
    }

    /// Through the door of every server message; whether it passed.
    static bool Send(std::string_view event, std::string_view data) {
        try {
            VClientManager::Instance().Read(event, Json::Parse(fmt::format(R"({{"data": {}}})", data)))->OnData();
            return true;
        } catch (const JsonError&) {
            return false;
        }
    }
    /// A pack as the server defines it, stamped with today.
    static std::string Pack(const std::string& product, int limitedBuy, int levelUnlock, std::string_view rewards,
                            int buy = 0) {
        return fmt::format(R"({{"id": 1, "sequence": 0, "day": {}, "endTime": 9999999999, "packVersion": 1,
                               "buy": {}, "primaryPackData": {{"productId": "{}", "limitedBuy": {},
                               "levelUnlock": {}, "rewards": [{}]}}}})",
                           WrapperTime::CurrentDay(), buy, product, limitedBuy, levelUnlock, rewards);
    }
    /// The companion's record as the server starts it, with these losses.
    static std::string CompanionRecord(int level, int losses, int full3Slot = 0, int freeRevive = 0) {
        return fmt::format(R"({{"sequence": 0, "nextTimeOpen": 0, "nextLevelOpen": 0, "countBuy": 0,
                               "lose": [{}, {}], "active": {{"Full3Slot": {}, "FreeRevive": {}}}}})",
                           level, losses, full3Slot, freeRevive);
    }

    static WrapperCompanion* Companion() { return GameDataCenter::Get<WrapperCompanion>(); }
    static int Boosters(const char* name) { return Player().BoosterCount(name); }
    /// Lots that take vehicles.
    static int OpenLots() { return static_cast<int>(Level().DictionaryParking.size()); }
    /// Fills every open lot with a vehicle no passenger waits for, so that the level runs out of space.
    void RunOutOfSpace() {
        for (int localId = 1; localId <= kOpenLotsOnTestBoard; ++localId) Tap(localId);
        RunUntilStill();
    }

    /// The red car's passengers wait at the front, so the other four fill the lots and nobody boards.
    static TestLevel Jam() { return TestLevel().CarsInARow({kRed, kBlue, kGreen, kYellow, kPink}); }
    static constexpr int kOpenLotsOnTestBoard = 4;
};

}  // namespace lanehop
