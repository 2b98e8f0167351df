// The records that the game reads back from its store when it starts. The first byte picks the record; the rest is
// the text found under its key. The game loads it, makes its features, settles its saves and opens the home screen;
// then the player wins a level and loses the next, as the level scene would report them. The records of the live
// events, the packs and the sales meet a player far enough on for every event to be open, and a feature that only a
// server's message makes is made as that message would, before the home screen opens.
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <type_traits>

#include "common_ui/store/iap_manager.h"
#include "engine/io/files.h"
#include "engine/io/paths.h"
#include "engine/io/prefs.h"
#include "engine/io/record.h"
#include "engine/scene/scenes.h"
#include "events/bus_race/wrapper_bus_race.h"
#include "events/progress/daily_login/daily_login_data.h"
#include "events/progress/last_jump/wrapper_last_jump.h"
#include "events/progress/lucky_wheel/lucky_wheel_data.h"
#include "events/progress/pinata_party/wrapper_pinata_party.h"
#include "events/progress/rescue_bus/wrapper_rescue_bus.h"
#include "events/progress/trip_wallet/wrapper_trip_wallet.h"
#include "events/progress/vehicle_adventure/wrapper_vehicle_adventure.h"
#include "events/rankings/wrapper_daily_ranking.h"
#include "events/rankings/wrapper_weekly_ranking.h"
#include "events/rush_hour/wrapper_rush_hour.h"
#include "harness.h"
#include "player/config/game_context.h"
#include "player/config/remote_config.h"
#include "player/lives/wrapper_live.h"
#include "player/progress/tracking_level_manager.h"
#include "player/progress/wrapper_level.h"
#include "player/records/client_data.h"
#include "player/records/stored_record.h"
#include "sdk/storage/v_data_pool.h"
#include "shop/packs/booster_packs/booster_packs.h"
#include "shop/packs/class_packs/class_packs.h"
#include "shop/packs/companion/companion.h"
#include "shop/packs/lunar/lunar.h"
#include "shop/packs/new_year/new_year.h"
#include "shop/packs/pack_purchase_counter.h"
#include "shop/packs/revival/revival_packs.h"
#include "shop/packs/seasonal_sale/christmas_sale.h"
#include "shop/packs/seasonal_sale/halloween.h"
#include "shop/packs/starter_pack/starter_pack.h"
#include "shop/packs/super_vip_pack/super_vip_pack.h"
#include "shop/packs/women_day/women_day.h"
#include "shop/super_vip/wrapper_super_vip.h"
#include "shop/wrapper_shop.h"
#include "toolkit/context/game_data_center.h"
#include "toolkit/scene/load_scene_manager.h"

namespace lanehop::fuzz {
namespace {

/// Enough for the debounced saves, the start-up of the home screen and its first popups.
constexpr int kFramesAtHome = 90;
constexpr int kSecondsAPlay = 95;
/// For the saves that the results start.
constexpr int kFramesToSettle = 30;
/// Past the level at which the last of the events opens.
constexpr int kLevelWithEveryEvent = 300;

/// What the store holds under `key`, or the SDK's file when the key is empty.
struct Kind {
    std::string key;
    /// Whether a text that the game wrote reads back, and writes again as the same.
    bool (*keepsItsForm)(const std::string& text);
    /// Whether the player is far enough on for every event, rather than fresh.
    bool playsOn = false;
    /// Makes the feature that reads the record, where start-up does not.
    void (*create)() = nullptr;
};

template <class T>
bool KeepsItsForm(const std::string& text) {
    if (text.empty()) return true;
    const std::optional<T> read = TryFromJson<T>(text);
    return read && ToJson(*read) == text;
}

using SdkEntries = std::map<std::string, std::optional<std::string>>;

const Kind kKinds[] = {
    {std::string(WrapperLevel::Key), KeepsItsForm<PlayerData>},
    {WrapperLive::Key(), KeepsItsForm<LiveData>},
    {"userInfo", KeepsItsForm<UserInfo>},
    {std::string(RemoteConfigManager::REMOTE_CONFIG_KEY), KeepsItsForm<RemoteConfigData>},
    {std::string(TrackingLevelManager::Key), KeepsItsForm<LevelTrackingData>},
    {"ListPackPopupKey", KeepsItsForm<std::vector<std::string>>},
    {"", KeepsItsForm<SdkEntries>},
};

/// A record kept under its own name, met by a player whom every event is open to. The feature W reads it, once a
/// message of the server has made it; start-up makes the others.
template <class T, class W = void>
Kind Named(std::string key = std::string(kRecordName<T>)) {
    Kind kind{std::move(key), KeepsItsForm<T>, true};
    if constexpr (!std::is_void_v<W>) kind.create = [] { GameDataCenter::GetOrCreate<W>(); };
    return kind;
}

const Kind kPlayingOn[] = {
    // The live events.
    Named<RushHourData, WrapperRushHour>(),
    Named<DailyRankingData, WrapperDailyRanking>(),
    Named<WeeklyRankingData, WrapperWeeklyRanking>(),
    Named<BusRaceData, WrapperBusRace>(),
    Named<LastJumpData, WrapperLastJump>(),
    Named<PinataData, WrapperPinataParty>(),
    Named<RescueBusData, WrapperRescueBus>(),
    Named<TripWalletData, WrapperTripWallet>(),
    Named<LuckyWheelData>(),
    Named<DailyLoginData>(),
    Named<VehicleAdventureData>(),
    // The packs, the Super VIP and the companion.
    Named<EconomyClassData, WrapperEconomyClass>(),
    Named<ReclinerClassData, WrapperReclinerClass>(),
    Named<SleeperClassData, WrapperSleeperClass>(),
    Named<DeluxeClassData, WrapperDeluxeClass>(),
    Named<VipClassData, WrapperVipClass>(),
    Named<PresidentClassData, WrapperPresidentClass>(),
    Named<StarterPackData, WrapperStarterPack>(),
    Named<SuperVipPackData, WrapperSuperVipPack>(),
    Named<SuperVIPData>(),
    Named<CompanionData, WrapperCompanion>(),
    Named<RevivalData, WrapperRevival>(),
    Named<Revival2Data, WrapperRevival_2>(),
    Named<Revival3Data, WrapperRevival_3>(),
    Named<BoosterPack1Data, WrapperBoosterPack1>(),
    Named<BoosterPack2Data, WrapperBoosterPack2>(),
    Named<WomenDayData, WrapperWomenDay>(),
    Named<WomenDayBonusData, WrapperWomenDayBonus>(),
    Named<LunarData, WrapperLunar>(),
    Named<LunarDataBonus, WrapperLunarBonus>(),
    Named<NewYearData, WrapperNewYear>(),
    // The sales, and what their purchases left unsent.
    Named<ChristmasSalePackData, WrapperChristmasSale>(),
    Named<HalloweenData, WrapperHalloween>(),
    Named<SalePurchasesUnsent>(std::string(kRecordName<ChristmasSalePackData>) + "Unsent"),
    Named<SalePurchasesUnsent>(std::string(kRecordName<HalloweenData>) + "Unsent"),
    // The shop, the purchases granted and the packs' counts.
    Named<ShopData>(),
    Named<PurchaseLedger>(),
    Named<std::map<std::string, int>>("PackPurchasesUnsent"),
    Named<StarterPackCheckBuyPack>(StarterPackManager::kKey),
};

std::filesystem::path SdkFile() { return Paths::Data() / "data" / "Sdk" / "Data.txt"; }

std::string Stored(const Kind& kind) {
    return kind.key.empty() ? Files::Read(SdkFile()).value_or("") : Prefs::GetString(kind.key);
}

void Load(const Kind& kind, std::string_view text) {
    Reinstall();
    std::filesystem::remove(SdkFile());
    if (kind.playsOn) StoreRecord(WrapperLevel::Key, PlayerData{.currentLevel = kLevelWithEveryEvent, .gold = 500});
    if (kind.key.empty()) {
        if (!Files::Write(SdkFile(), text)) std::abort();
        // The pool is read once a run; a pool of its own reads the file as the SDK's does at launch.
        VDataPool pool;
        pool.SaveData();
    } else {
        Prefs::SetString(kind.key, text);
    }

    CreateFeatures();
    if (kind.create) kind.create();
    ClientData::UserInfo();
    RemoteConfigManager::Config();
    Scenes::Load(SceneNames::kHome);
    Scenes::ApplyChanges();
    RunFrames(kFramesAtHome);

    WrapperLevel& player = GameContext::WrapperLevel();
    player.Play();
    player.WinLevel();
    TrackingLevelManager::TrackResultLevel(TrackingLevelManager::Result::Success, kSecondsAPlay);
    player.Play();
    player.LoseLevel();
    TrackingLevelManager::TrackResultLevel(TrackingLevelManager::Result::Failed, kSecondsAPlay);
    RunFrames(kFramesToSettle);

    // A text that the game has left as it found it, readable or not, is no text of the game's.
    if (const std::string stored = Stored(kind); stored != text && !kind.keepsItsForm(stored)) {
        std::fprintf(stderr, "The stored %s does not read back as it was written: %s\n", kind.key.c_str(),
                     stored.c_str());
        std::abort();
    }
}

}  // namespace
}  // namespace lanehop::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace lanehop::fuzz;
    if (size == 0) return 0;
    // The first kinds keep the numbers they had before the events' were added.
    const std::size_t kind = data[0] % (std::size(kKinds) + std::size(kPlayingOn));
    Load(kind < std::size(kKinds) ? kKinds[kind] : kPlayingOn[kind - std::size(kKinds)], Text(data + 1, size - 1));
    return 0;
}
