#include "shop/packs/revival/revival_packs.h"

#include "core/game/game_manager.h"
#include "core/play_log/ai_log_manager.h"
#include "level_ui/lose/popup_game_lose.h"
#include "player/config/game_context.h"
#include "shop/packs/revival/popup_revival_pack.h"

namespace lanehop {
namespace {

/// The share of the level's passengers who had boarded at the loss from which the dearer pack comes first.
constexpr double kMostlyBoarded = 0.85;

}  // namespace

std::vector<std::type_index> RevivePackManager::Order1_2_3() {
    return {typeid(WrapperRevival_3), typeid(WrapperRevival_2), typeid(WrapperRevival)};
}

std::vector<std::type_index> RevivePackManager::Order3_2_1() {
    return {typeid(WrapperRevival), typeid(WrapperRevival_2), typeid(WrapperRevival_3)};
}

std::vector<std::type_index> RevivePackManager::GetOrder() {
    const GameManager* game = GameManager::Instance();
    if (GameContext::GameProcess() == GameProcess::OutGame || !game) return Order3_2_1();
    const int revives = game->RevivalCount;
    // With no passengers at all the share means nothing, and the other tests decide.
    const bool mostlyBoarded =
        TotalPassengers > 0 &&
        static_cast<double>(TotalPassengers - PassengersLess) / TotalPassengers >= kMostlyBoarded;
    const bool struggling = AILogManager::Instance().BoosterUses() > 1 || mostlyBoarded ||
                            (BuyCount == 0 && revives > 0 && revives % 3 == 0) ||
                            (BuyCount >= 1 && revives > 0 && revives % 2 == 0);
    return struggling ? Order1_2_3() : Order3_2_1();
}

// The first loss of an attempt, and every second one after it: 1, 2, 4, 6...
bool WrapperGroupRevivalPack::ConditionOutOfSpacePopup() {
    const GameManager* game = GameManager::Instance();
    if (!game) return false;
    const int losses = game->OutOfSpaceCount;
    return losses == 1 || (losses > 0 && losses % 2 == 0);
}

// With nothing on sale the popup would only close again: the lose popup comes in its place.
void WrapperGroupRevivalPack::ActionShowPopup() {
    if (!PopupRevivalPack::AnyOnSale()) return PopupGameLose::Show();
    PopupRevivalPack::Show();
}

bool RevivalPurchase::InThisLevel() {
    return GameContext::GameProcess() == GameProcess::InGame && GameManager::Instance();
}

}  // namespace lanehop
