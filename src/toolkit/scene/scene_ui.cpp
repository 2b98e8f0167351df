#include "toolkit/scene/scene_ui.h"

#include "engine/scene/pool.h"
#include "engine/ui/canvas.h"
#include "toolkit/collect/ui_collect_effect.h"
#include "toolkit/notify/notify_manager.h"
#include "toolkit/popup/popup_ui_manager.h"

namespace lanehop::inline KivVesparToolkit {

void SceneUi::OnCreated() {
    // Now, while this is the newest scene: made on first use, a pool might land in the loading scene.
    for (const auto name : {Pool::kGeneral, Pool::kEffect, Pool::kIcon, Pool::kFade}) Pool::Named(name);

    // A wide window shows the portrait game in its middle, and the board or the backdrops beside it.
    ui::Node& column = ui::AddPortraitColumn(ui::AddCanvas(GetNode()));
    screenLayer_ = &ui::AddNode(column, "Screen").Stretch();
    ui::AddNode(column, "Notifiers").Stretch().Add<NotifyManager>();
    ui::AddNode(column, "Popups").Stretch().Add<PopupUIManager>();
    ui::AddNode(column, "CollectEffects").Stretch().Add<UICollectEffect>();
    overlayCanvas_ = &ui::AddCanvas(GetNode(), LayerOrder::kOverlayCanvas, "Overlay");
}

}  // namespace lanehop::inline KivVesparToolkit
