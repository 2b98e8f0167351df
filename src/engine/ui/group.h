// Components that act on a whole branch: fading it, switching its controls off, clipping it.
#pragma once

#include "engine/ui/element.h"

namespace lanehop::ui {

class Group : public Widget<Group> {
public:
    /// Multiplies the alpha of everything below. A branch faded to nothing is not there for taps either.
    float Alpha() const { return alpha_; }
    void SetAlpha(float alpha) { alpha_ = alpha; }
    /// Takes the colour out of everything below.
    void SetGrey(bool grey) { grey_ = grey; }
    /// When false, the controls below still stop taps but do not react.
    bool IsInteractable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    /// When false, taps go through the branch to whatever lies under it.
    bool BlocksTaps() const { return blocksTaps_; }
    void SetBlocksTaps(bool blocks) { blocksTaps_ = blocks; }

private:
    void Modify(Context& context) const override;

    float alpha_ = 1;
    bool grey_ = false;
    bool interactable_ = true;
    bool blocksTaps_ = true;
};

/// Clips the drawing and the taps of its branch to the upright box around its node. For screen canvases.
class Mask : public Widget<Mask> {
    void Modify(Context& context) const override;
};

/// A new node that fills its parent, with a Group.
inline Group& AddGroup(lanehop::Node& parent, std::string name = "Group") {
    return AddWidget<Group>(parent, std::move(name)).Stretch();
}

}  // namespace lanehop::ui
