// Road works: barricades that close a stretch of the board for a number of moves.
#pragma once

#include <optional>

#include "core/board/blocking.h"
#include "mechanics/barricade/barricade_model.h"
#include "mechanics/obstacle/obstacle.h"

namespace lanehop {

class Behavior_Barricade : public Behavior_Base, public ICanBlocking {
public:
    Behavior_Barricade& Init(const Data_Barricade& newData);
    void SetTurn(int turn);
    /// In segments; by default the record's length.
    void SetSize(std::optional<int> newSize = {});
    /// It blocks until it has folded away.
    void DespawnBarricade() { StartRoutine(Open()); }

    Data_Barricade Data;

private:
    void OnCreated() override;
    Routine Open();

    BoxCollider* box_ = nullptr;
    BarricadeModel model_;
};

class Manager_UnderConstruction : public ObstacleManager {
public:
    std::string_view Key() const override { return Data_Level::UNDER_CONSTRUCTION; }
    void PrepareOnAwake() override;
    void Load() override;

    /// The barricades that are still closed, with their moves left.
    const OrderedMap<Behavior_Barricade*, int>& TurnLockByBarricades() const { return turnsLeft_; }

private:
    void CallbackMove();

    OrderedMap<Behavior_Barricade*, int> turnsLeft_;
};

}  // namespace lanehop
