// The player's rating against each level's. The server rates the levels; their `eValue` tunes the passenger queues.
// All of it rests while the remote value `onoffDynamicPassenger` is not 0.
#pragma once

#include <map>

#include <boost/describe/class.hpp>

namespace lanehop {

struct EloLevelData {
    int level = 0;
    double eloLevel = 0;
    int eValue = 0;  ///< 1..10; 0 for none.
};
BOOST_DESCRIBE_STRUCT(EloLevelData, (), (level, eloLevel, eValue))

namespace EloManager {

enum class Result { Lose = 0, Win = 1 };

inline constexpr int KFactor = 10;

/// The server's answers by level, kept until the app closes.
std::map<int, EloLevelData>& DictionaryEloLevel();
/// Of the current level; 0 when the server has not said.
double EloLevel();
int EValue();

/// Asks the server for the current level's values.
void GetEloLevel();
/// Updates and reports the player's rating, if the attempt was a fair test. Call it before the level advances.
void CalculateElo(Result result);
void RemoveOldEloLevel(int level);

}  // namespace EloManager

}  // namespace lanehop
