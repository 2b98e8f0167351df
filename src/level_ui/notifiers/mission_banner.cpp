#include "level_ui/notifiers/mission_banner.h"

#include "engine/tween/tween.h"

namespace lanehop {
namespace {

constexpr float kPopSeconds = 0.3f;

}  // namespace

void MissionBanner::PopUp(float scale) {
    Tween::KillAll(root_);  // it may still be on its way out
    GetNode().SetAsFirstSibling();
    GetNode().SetActive(true);
    Tween::Scale(root_, scale, kPopSeconds).From(0.f).Ease(Ease::OutBack);
}

void MissionBanner::Hide() {
    Tween::KillAll(root_);
    Tween::Scale(root_, 0.f, kPopSeconds).Ease(Ease::InBack).OnComplete(Bind([this] { GetNode().SetActive(false); }));
}

}  // namespace lanehop
