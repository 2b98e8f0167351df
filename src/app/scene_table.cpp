#include "app/scene_table.h"

#include "engine/io/settings.h"
#include "toolkit/kit/kit.h"
#include "toolkit/scene/load_scene_manager.h"
#include "toolkit/scene/scene_ui.h"

namespace lanehop {
namespace {

void BuildStartScene(Node& root) {
    ui::Node& screen = SceneUi::AddTo(root).ScreenLayer();
    ui::AddImage(screen, kWhite).Gradient(Rgb(0x3FA9F5), Rgb(0xBDEBFF));
    kit::Label(screen, Settings().gameName, 170);
}

constexpr struct {
    const char* name;
    void (*build)(Node& root);
} kScenes[] = {
    {SceneNames::kStart, BuildStartScene},
};

}  // namespace

void RegisterScenes() {
    for (const auto& scene : kScenes) Scenes::Register(scene.name, scene.build);
}

}  // namespace lanehop
