/*
 * Gives the whole program one GameQueries object, held by VSingleton.
 */
#include "sdk/facts/game_queries.h"

#include "sdk/host/v_singleton.h"

namespace lanehop {

GameQueries& GameQueries::Instance() { return VSingleton<GameQueries>::Instance(); }

}  // namespace lanehop
