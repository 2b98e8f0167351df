// The treasure chest that every screen shows, and its clips.
#pragma once

#include <string>

#include "engine/anim/animator.h"
#include "engine/ui/image.h"

namespace lanehop {

/// Clips: "idle_close" and "idle_open", "open" and "close", "idle2" (an eager shiver that raises "begin") and "back"
/// (a hop home that raises "begin" and then "begin2"). Skins: "wood", "green", "blue", "purple", "pink", "orange".
class ChestView : public ui::Widget<ChestView> {
public:
    /// Shut, in that skin.
    static ChestView& AddTo(Node& parent, float size, std::string_view skin = "wood");
    /// The skin of a win streak's chest, 1 to 3.
    static std::string_view StreakSkin(int streak);

    Animator& Clips() const { return *animator_; }

private:
    void OnCreated() override;

    Animator* animator_ = nullptr;
};

}  // namespace lanehop
