// Shows a reward arriving: icons that fly to their counter, amounts that float up, sparkles. SceneUi adds one.
//
// Positions are canvas points, as a ui::Node's Position() gives them. A callback may be empty; it runs on arrival, even
// if the target has gone by then.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/pool.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "toolkit/context/singleton.h"

namespace lanehop::inline KivVesparToolkit {

class UICollectEffect : public MMSingleton<UICollectEffect> {
public:
    /// An icon hops, and `delay` + 0.3 s later flies to the target, which sparkles and bounces. It shows `collectIcon`,
    /// or else the target's own picture.
    void DoCollect(Vec3 start, ui::Image& target, Action callback = {}, float delay = 0, float scaleIcon = 1,
                   float tweenDuration = kFlightSeconds, Ease easing = Ease::InBack, Sprite collectIcon = {});
    /// The same, and the icon changes size in the later part of its flight.
    void DoCollectFromToScale(Vec3 start, ui::Image& target, Action callback, float delay, float fromScale,
                              float toScale, float tweenDuration = kFlightSeconds, Ease easing = Ease::InBack,
                              Sprite collectIcon = {});
    /// Flies that very node, and leaves it on the target.
    void DoCollect(Node& start, ui::Image& target, Action callback = {});
    /// Flies a copy of the image with the amount under it.
    void DoCollect(const ui::Image& start, Node& target, std::string amount, Action callback = {}, float delay = 0,
                   float scaleIcon = 1, float duration = kFlightSeconds);
    /// One coin of a shower.
    void DoCollectGold(Vec3 start, Node& target, float delay = 0, Action callback = {});

    /// "+" and the amount, under the picture if there is one.
    void DoFloatAmount(Vec3 start, const std::string& amount, Sprite sprite = {}, float delay = 0, float scale = 1);
    void DoFloatText(Vec3 start, std::string amount);

    /// `effect` builds a ui::Particles. A parent gets one effect in 0.2 s at most; without one it plays on this layer.
    void GetEffectAndPlay(const Prefab& effect, Node* parent, Vec3 localPosition, float scale);
    void DoEffectCollect(Node& target, Vec3 localPosition = Vec3(0), float scale = kSparkleScale);
    void DoEffectButtonPlay(Node& target, Vec3 localPosition = Vec3(0));

    /// From and to the general pool.
    static Node& SpawnIcon(const Prefab& prefab, Node& parent, Vec3 localPosition = Vec3(0));
    static void DeSpawnIcon(Node& icon) { Pool::Despawn(icon); }

    static constexpr float kFlightSeconds = 0.7f;
    static constexpr float kSparkleScale = 15;

private:
    ui::Node& Launch(Vec3 start, ui::Image& target, Action callback, float delay, float scale, float seconds,
                     Ease easing, Sprite picture);
    Tween HopAndFly(Node& icon, Node& target, Action callback, float delay, float seconds, float bounce);
    void Welcome(Handle<Node> target, float bounce);
    Routine CoCollectGold(Vec3 start, Handle<Node> target, float delay, Action callback);

    std::vector<Handle<Node>> justSparkled_;
};

}  // namespace lanehop::inline KivVesparToolkit
