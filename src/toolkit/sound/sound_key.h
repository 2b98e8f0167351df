// The names of the game's sounds. The synthesiser makes a clip for each, under the enumerator's name.
#pragma once

#include <string>

#include <boost/describe/enum.hpp>
#include <boost/describe/enum_to_string.hpp>

namespace lanehop::inline KivVesparToolkit {

BOOST_DEFINE_ENUM_CLASS(SoundKey, Background, CarLeaveBusStop, CarMoveToBusStop, Coin, Helicopter, HitCar, LoseGame,
                        PassengerGetInCar, TapButton, WinGame, Firework, BoosterShuffle, BoosterSort, StartTarget,
                        Glide, Tap, OpenChest, CarLeaveBusStop_Yeah, Background_11, CoinHome, CarMoveToBusStop1,
                        PreCollectCoin, Pack_Scroll, CantMove, Element_Ambulance_Appear, Element_FireTruck_Appear,
                        Element_VIP_Appear, Element_Police_Appear, Element_Warning, Element_VIP_Claim)

inline std::string SoundName(SoundKey key) { return boost::describe::enum_to_string(key, ""); }

/// A numbered variant: "CantMove_1" and "_2"; "PassengerGetInCar_1" and up, a rising scale.
inline std::string SoundName(SoundKey key, int variant) { return SoundName(key) + "_" + std::to_string(variant); }

/// Sounds that only one feature plays.
namespace SoundNames {
inline constexpr const char* kCannonFire = "CannonFire";
inline constexpr const char* kJumpIn = "JumpIn";
inline constexpr const char* kJumpOut = "JumpOut";
inline constexpr const char* kJumpFall = "JumpFall";
inline constexpr const char* kWaterBreak = "WaterBreak";
inline constexpr const char* kTearPaper = "TearPaper";
inline constexpr const char* kMergeItem = "MergeItem";
inline constexpr const char* kWheelSpin = "WheelSpin";
inline constexpr const char* kWheelClaim = "WheelClaim";
inline constexpr const char* kComplimentBackground = "ComplimentBackground";

inline constexpr int kComplimentCount = 8;
/// Ever grander, for tiers from 0; those past the last share it.
inline std::string Compliment(int tier) {
    return "Compliment_" + std::to_string(tier < kComplimentCount ? tier + 1 : kComplimentCount);
}
}  // namespace SoundNames

}  // namespace lanehop::inline KivVesparToolkit
