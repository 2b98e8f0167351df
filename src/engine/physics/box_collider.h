// A box on a node that the queries of physics.h can find, for as long as the component is live.
#pragma once

#include <cstdint>

#include "engine/physics/box.h"
#include "engine/scene/node.h"

namespace lanehop {

/// One bit for each layer. The game gives the bits their names.
using LayerMask = std::uint32_t;
inline constexpr LayerMask kDefaultLayer = 1;
inline constexpr LayerMask kAllLayers = ~LayerMask{0};

/// node.Add<BoxCollider>(size, center, layer). Size and centre are in the node's own frame and follow its scale.
class BoxCollider : public Component {
public:
    explicit BoxCollider(Vec3 size = Vec3(1), Vec3 center = Vec3(0), LayerMask layer = kDefaultLayer)
        : size_(size), center_(center), layer_(layer) {}

    Vec3 Size() const { return size_; }
    Vec3 Center() const { return center_; }
    LayerMask Layer() const { return layer_; }
    void SetSize(Vec3 size);
    void SetCenter(Vec3 center);
    void SetLayer(LayerMask layer) { layer_ = layer; }

    // Right at any moment, also while the collider is switched off.
    Vec3 WorldCenter() const { return WorldBox().center; }
    const Box& WorldBox() const;
    const Bounds& WorldBounds() const;

    /// The live colliders on these layers, in the order they were made.
    static std::vector<BoxCollider*> Live(LayerMask layers = kAllLayers);

protected:
    void OnCreated() override;

private:
    void Refit() const;

    Vec3 size_, center_;
    LayerMask layer_;

    mutable std::optional<unsigned> fittedPose_;
    mutable Box worldBox_;
    mutable Bounds worldBounds_;
};

}  // namespace lanehop
