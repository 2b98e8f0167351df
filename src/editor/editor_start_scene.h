// The level editor's own start scene, and the switch by which the level scene knows whether the editor takes it
// over. The switch outlives the start scene: the editor program sets it once, and test play turns it off and on.
#pragma once

#include "engine/scene/node.h"

namespace lanehop {

class EditorStartScene : public Component {
public:
    static constexpr char kScene[] = "EditorStartScene";
    /// Real seconds on the start screen before the level scene opens.
    static constexpr float kStartSeconds = 3.5f;

    /// `createFeatures` loads the saved records, as the game's own start does.
    explicit EditorStartScene(Action createFeatures) : createFeatures_(std::move(createFeatures)) {}

    /// Whether the level scene opens as the editor: once the editor's start has run, and while no test play is on.
    static bool IsEditorOn();
    static bool EnableEditor();
    static void SetEnableEditor(bool enabled);

private:
    void OnCreated() override;
    void OnStarted() override { StartRoutine(Begin()); }
    Routine Begin();

    Action createFeatures_;
};

}  // namespace lanehop
