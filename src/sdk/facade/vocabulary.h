// The fixed words of the game's analytics. Each is its own name as text, so it goes wherever a string does.
#pragma once

namespace lanehop {

namespace FunnelName {
// These are char arrays, so == between two of them compares addresses; make one side a string_view
// to compare the text. As `inline` constants they are one object each across all the files that
// include this header.
inline constexpr char Log_Level_1_Step[] = "Log_Level_1_Step";
inline constexpr char User_Drop[] = "User_Drop";
inline constexpr char Complete_Level[] = "Complete_Level";
// Begins with the whole of User_Drop, so a search by prefix for that one finds both.
inline constexpr char User_Drop_Level[] = "User_Drop_Level";
}  // namespace FunnelName

/// Where something was granted or spent.
namespace Where_SourceSink {
// The same text as Why_SourceSink::InGame, so only the namespace tells a place from a reason. The
// compiler cannot catch a mix-up: ChangeResourceToGold takes both as string_view, the reason
// before the place.
inline constexpr char InGame[] = "InGame";
inline constexpr char ShopIAP[] = "ShopIAP";
inline constexpr char ShopAds[] = "ShopAds";
inline constexpr char Free[] = "Free";
inline constexpr char Event[] = "Event";
inline constexpr char Home[] = "Home";
}  // namespace Where_SourceSink

/// Why something was granted or spent.
namespace Why_SourceSink {

// Gold granted for these is not logged.
inline constexpr char None[] = "None";
// ChangeResourceToGold compares the reason with InGame only and gives None and Cheat no special
// treatment.
inline constexpr char Cheat[] = "Cheat";

// Playing levels.
inline constexpr char InGame[] = "InGame";
// Unlike InGame above, this and the reasons after it pass through ChangeResourceToGold unchanged:
// a "SortBooster" logged for BuyGold keeps the reason "BuyGold".
inline constexpr char BuyGold[] = "BuyGold";
inline constexpr char WatchAdsBuyBooster[] = "WatchAdsBuyBooster";
inline constexpr char Winstreak[] = "Winstreak";
inline constexpr char VIPCar[] = "VIPCar";
inline constexpr char SurpriseMission[] = "SurpriseMission";
// Also part of WatchAdsRevival and of the RevivalPack names, so compare the whole text and not a
// part of it.
inline constexpr char Revival[] = "Revival";
inline constexpr char WatchAdsRevival[] = "WatchAdsRevival";
inline constexpr char EndLevel_Base[] = "EndLevel_Base";
inline constexpr char EndLevel_Ads[] = "EndLevel_Ads";
inline constexpr char LiveShopGold[] = "LiveShopGold";
inline constexpr char LiveShopAds[] = "LiveShopAds";

// Events.
inline constexpr char DailyRewardChest[] = "DailyRewardChest";
inline constexpr char DailyRewardMinigame[] = "DailyRewardMinigame";
inline constexpr char DailyRewardAdsGold[] = "DailyRewardAdsGold";
// Extends DailyRewardAdsGold by a suffix, yet the two are separate reasons: an exact match on one
// does not take in the other.
inline constexpr char DailyRewardAdsGold_Free[] = "DailyRewardAdsGold_Free";
inline constexpr char LuckyWheel[] = "LuckyWheel";
inline constexpr char Adventure[] = "Adventure";
// Adventure is a prefix of this name too.
inline constexpr char AdventureGolden[] = "AdventureGolden";
inline constexpr char UnlockGoldenAdventure[] = "UnlockGoldenAdventure";
inline constexpr char PiggyBank[] = "PiggyBank";
inline constexpr char LastJumpPride[] = "LastJumpPride";
inline constexpr char FreeFirstTimePlayLastJump[] = "FreeFirstTimePlayLastJump";
inline constexpr char RescueBus[] = "RescueBus";
inline constexpr char Pinata[] = "Pinata";
inline constexpr char BusRaceEnd[] = "BusRaceEnd";
inline constexpr char DailyRanking[] = "DailyRanking";
inline constexpr char WeeklyRanking[] = "WeeklyRanking";

// The shop.
inline constexpr char PackGreat[] = "PackGreat";
inline constexpr char PackRemoveAds[] = "PackRemoveAds";
inline constexpr char PackGoldAds[] = "PackGoldAds";
inline constexpr char PackGoldIAP[] = "PackGoldIAP";
inline constexpr char StarterPack[] = "StarterPack";
inline constexpr char EconomyClassPack[] = "EconomyClassPack";
inline constexpr char ReclinerClassPack[] = "ReclinerClassPack";
inline constexpr char SleeperClassPack[] = "SleeperClassPack";
inline constexpr char DeluxeClassPack[] = "DeluxeClassPack";
inline constexpr char VipClassPack[] = "VipClassPack";
inline constexpr char PresidentClassPack[] = "PresidentClassPack";
// The number follows an underscore here but not in BoosterPack1 or SuperVipPack1, so one pattern
// for building pack names from a number would not fit them all.
inline constexpr char RevivalPack_1[] = "RevivalPack_1";
inline constexpr char RevivalPack_2[] = "RevivalPack_2";
inline constexpr char RevivalPack_3[] = "RevivalPack_3";
inline constexpr char BoosterPack1[] = "BoosterPack1";
inline constexpr char BoosterPack2[] = "BoosterPack2";
inline constexpr char SuperVipPack1[] = "SuperVipPack1";
inline constexpr char SuperVipPack2[] = "SuperVipPack2";
inline constexpr char SuperVipPack3[] = "SuperVipPack3";
inline constexpr char Companion[] = "Companion";
inline constexpr char ChristmasSale[] = "ChristmasSale";
inline constexpr char NewYearSale[] = "NewYearSale";
inline constexpr char Halloween[] = "Halloween";
inline constexpr char LunarPack[] = "LunarPack";
inline constexpr char LunarBonusPack[] = "LunarBonusPack";
inline constexpr char WomenDayPack[] = "WomenDayPack";
inline constexpr char WomenDayBonusPack[] = "WomenDayBonusPack";

}  // namespace Why_SourceSink

}  // namespace lanehop
