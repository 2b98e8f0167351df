/*
 * Spawns a barricade for each record of the level and counts its moves down after every move. The
 * manager's map holds the count that decides when one opens; the barricade keeps a copy in its
 * Data and shows it on its counter. At zero the entry is dropped at once, while the barricade
 * itself stays until its clip has played.
 */
#include "mechanics/barricade/manager_under_construction.h"

#include "mechanics/obstacle/dimensions.h"

namespace lanehop {

using namespace Obstacle;

void Behavior_Barricade::OnCreated() {
    box_ = &AddStandingBox(GetNode(), Board::kBarricadeSegmentSize);
    model_ = BuildBarricadeModel(GetNode());
}

Behavior_Barricade& Behavior_Barricade::Init(const Data_Barricade& newData) {
    Data = newData;
    Place(GetNode(), Data.x, Data.y, Data.r);
    ListBlocking.clear();
    // A barricade that folded away before has been through the opening clip, so a reused one must
    // not go on playing it.
    model_.animator->Stop();
    SetTurn(Data.lockTurn);
    SetSize();
    return *this;
}

void Behavior_Barricade::SetTurn(int turn) {
    Data.lockTurn = turn;
    model_.counter->Show(turn);
}

void Behavior_Barricade::SetSize(std::optional<int> newSize) {
    // There are only kMaxBarricadeSegments segment nodes, so a longer record is cut to that, and a
    // negative length becomes 0. The collider and the visible row use the same clamped number.
    const int segments = std::clamp(newSize.value_or(Data.length), 0, Board::kMaxBarricadeSegments);
    box_->SetSize({segments * Board::kBarricadeSegmentSize.x, box_->Size().y, box_->Size().z});
    model_.ShowSegments(segments);
}

Routine Behavior_Barricade::Open() {
    co_await model_.animator->Play(BarricadeModel::kOpenClip);
    // The node goes first, so that blocking is worked out again without this barricade.
    Pool::Despawn(GetNode());
    ReloadBlocked();
}

void Manager_UnderConstruction::PrepareOnAwake() {
    const Prefab barricade = Prefab::Of<Behavior_Barricade>("Barricade");
    turnsLeft_.clear();
    for (const auto& line : Level().levelData.Records<Data_UnderConstruction>(Key()))
        for (const Data_Barricade& data : line.BarricadeDatas)
            turnsLeft_[&Spawn<Behavior_Barricade>(barricade, *Level().BusArea).Init(data)] = data.lockTurn;
}

void Manager_UnderConstruction::Load() {
    Moves().CallbackMove.AddUnique(Bind(&Manager_UnderConstruction::CallbackMove));
}

void Manager_UnderConstruction::CallbackMove() {
    for (Behavior_Barricade* barricade : turnsLeft_.Keys()) {
        int& turns = turnsLeft_.at(barricade);
        // Raising the count to at least 1 first keeps it from going negative: 3 becomes 2, 1
        // becomes 0, and a record of 0 also opens on the first move.
        turns = std::max(turns, 1) - 1;
        barricade->SetTurn(turns);
        if (turns > 0) continue;
        barricade->DespawnBarricade();
        turnsLeft_.erase(barricade);
    }
}

}  // namespace lanehop
