// Shows a mesh at its node, through every camera.
//
//     node.Add<MeshRenderer>(CarMesh(), Material{.paint = Rgb(0xD91933)});
#pragma once

#include "engine/render/live_list.h"
#include "engine/render/mesh.h"

namespace lanehop {

/// Materials may all differ without costing a draw call. A face that looks straight up shows its colour exactly.
struct Material {
    Color paint;        // for surfaces of Paint::First
    Color secondPaint;  // for surfaces of Paint::Second
    float alpha = 1;
    float glow = 0;        // 1 ignores the light
    Color flash = kClear;  // laid over the whole model by its alpha
    float rainbow = 0;     // 1 replaces the first paint by moving bands of colour
};

class MeshRenderer : public LiveListed<MeshRenderer> {
public:
    explicit MeshRenderer(MeshRef mesh = {}, Material material = {}) : mesh(std::move(mesh)), material(material) {}

    MeshRef mesh;
    Material material;
    /// Whether the mesh's shadows are drawn.
    bool castsShadow = true;
    /// World y of the ground below. Shadows fall on all that lies lower, or up to 0.08 higher.
    float groundHeight = 0;
};

}  // namespace lanehop
