// The update notice: it lies over everything, through every scene, until the player leaves for the store or, when
// the update is only offered, closes it.
#pragma once

#include "engine/routine/routine.h"
#include "engine/scene/component.h"
#include "engine/ui/node.h"
#include "engine/ui/text.h"

namespace lanehop {

class VesparPopupForceUpdate : public Component {
public:
    /// Made on a node that outlives every scene, showing nothing yet.
    static VesparPopupForceUpdate& Create();

    /// The update button alone: the notice cannot be closed.
    void ShowOkOnly();
    /// The update button beside one that closes it.
    void ShowOkCancel();

    /// Opens the store page; the notice stays.
    void ButtonUpdate();
    /// Hides the notice for the rest of the run.
    void ButtonCancel();

private:
    void OnCreated() override;
    void Show(bool canCancel);

    ui::Node* content_ = nullptr;
    ui::Node* groupOk_ = nullptr;
    ui::Node* groupOkCancel_ = nullptr;
    ui::Text* textBody_ = nullptr;
};

/// The check at start. It reads the remote values as they were when the game started, those of an earlier run or
/// the defaults, and waits for no answer.
class CorePopupForceUpdate : public Component {
public:
    /// Shows the notice when the installed version is below the minimum or the target. Run once a launch.
    Routine LoadResources();
};

}  // namespace lanehop
