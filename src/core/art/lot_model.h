// What a parking lot looks like. Its frame has the board's axes; the bay is slanted by Board::kParkedDegrees.
#pragma once

#include "engine/render/sprite_renderer.h"
#include "engine/ui/text.h"

namespace lanehop {

enum class LotKind { Numbered, Vip, SuperVip };

/// The parts that the rules touch. None carries a collider.
struct LotModel {
    /// The markings on the ground.
    Node* bay = nullptr;
    /// The offer on a locked lot, which shrinks away when it opens.
    Node* ads = nullptr;
    /// The sign of an open lot, and the label on it.
    Node* number = nullptr;
    ui::Text* numberText = nullptr;
    /// Transparent until the rules fade it in and out.
    SpriteRenderer* warning = nullptr;
};

LotModel BuildLotModel(Node& lot, LotKind kind);

}  // namespace lanehop
