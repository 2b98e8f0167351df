/*
 * Puts the scene together under the given root: interface layers, popup queue, street, then the
 * tab manager on the screen layer.
 */
#include "home/home_scene.h"

#include "common_ui/flow/queue_action_show.h"
#include "home/screen/home_tab_manager.h"
#include "home/street/home_animation.h"
#include "home/street/street.h"
#include "toolkit/scene/scene_ui.h"

namespace lanehop {

void BuildHomeScene(Node& root) {
    const SceneUi& layers = SceneUi::AddTo(root);
    root.AddChild("Queue").Add<QueueActionShow>();
    Street::Build(root).Add<HomeAnimation>();
    auto& tabs = ui::AddNode(layers.ScreenLayer(), "Pages").Stretch().Add<HomeTabManager>();
    // Used unchecked, so a node named Camera must exist by now.
    tabs.street = root.Find("Camera")->Get<Camera>();
}

}  // namespace lanehop
