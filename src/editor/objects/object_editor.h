// The object panel: the tool keys (S new vehicles, D deleting, I the eyedropper, the arrows moving every vehicle), the
// panel of the selected vehicle (seats, rotation, colour, hidden, locked) and that of the selected garage or belt
// (its rotation and its queued cars).
#pragma once

#include <vector>

#include "core/level/records.h"
#include "engine/base/callback.h"
#include "engine/ui/element.h"

namespace lanehop::ui {
class Image;
class Layout;
class TextInput;
}  // namespace lanehop::ui

namespace lanehop {

class Behavior_Bus;
class EditorLevelManager;
class EditorListener;
class BusEditorListener;
class IBusContainable;
class ObjectEditor;

/// A toggle of the vehicle panel: its icon shows whether the selected vehicle is hidden, or locked.
class MetaEditorToggle : public ui::Widget<MetaEditorToggle> {
public:
    Callback<bool()> IsEnabled;
    Action Toggle;

    void OnToggle();
    void UpdateToggle();

private:
    friend class ObjectEditor;
    void OnEnabled() override;
    ui::Image* enableIcon_ = nullptr;
    ui::Image* disableIcon_ = nullptr;
};

/// One queued car of the selected garage or belt.
class GaraCar : public ui::Widget<GaraCar> {
public:
    Handle<ObjectEditor> Editor;
    Data_Short_Bus BusData;

    void OnClick();
    GaraCar& SetData(const Data_Short_Bus& record);
    GaraCar& SetColor(int color);
    GaraCar& SetWeight(int weight);
    void DeactiveHighlightFeedback();
    void SetHighlight(bool state);

private:
    void OnCreated() override;
    void OnEnabled() override { DeactiveHighlightFeedback(); }
    ui::Image* carImage_ = nullptr;
    ui::Image* selectingFeedback_ = nullptr;
    bool hasRecord_ = false;
};

class ObjectEditor : public ui::Widget<ObjectEditor> {
public:
    enum class EditorMode : std::int32_t {
        None = 0,
        GeneratingBus = 1,
        DeletingBus = 2,
        EnumerateBusGroup = 3,
        Disable = 4,
        CopyFromEyeDropper = 5,
        PasteFromEyeDropper = 6,
    };

    Handle<EditorListener> CurrentListener;
    Handle<EditorLevelManager> generateLevelManager;

    EditorMode EditMode() const { return mode_; }
    BusEditorListener* CurrentBusListener() const;
    IBusContainable* CurrentCarContainableListener() const;
    const std::vector<Handle<GaraCar>>& GaraCars() const { return garaCars_; }
    const Data_Short_Bus& GaraCarPreview() const { return preview_->BusData; }

    void AddMetaToggle(MetaEditorToggle& toggle);
    void ForceUpdateAllMetaToggle();

    void SetEditorState(bool state);
    void SetBusEditorState(bool state);
    void SetGaraEditorState(bool state);
    void SetGaraCarSettingState(bool state);
    void SetInvisibleEditor();

    void ForceDisabledEdit();
    void ForceEditable();
    void CopyToEyeDropper(const Data_Bus& record);

    // ---- Vehicle tools: under the pointer ----
    void GenerateBus4();
    void GenerateBus(const Data_Bus& reference);
    void DraggingGeneratingBus(Vec2 pointer);
    void FinishGenerateBus();
    void DeleteGeneratedBus();

    // ---- The selected vehicle ----
    void GenerateBus(int seatWeight);
    void RotateBus(int newRotation);
    void ChangeBusColor(int colorID);
    void ChangeBusToHideColor();
    void ChangeBusToLock();
    bool IsBusHideColor() const;
    bool IsBusLocked() const;

    void MoveAllBus(Vec3 direction);

    // ---- The selected garage or belt ----
    void UpdateGaraDataFromListener();
    void UpdateGaraDataToListener();
    void RotateGara(int newRotation);
    void OnChangedGaraSize(const std::string& text);
    void SetCurrentEditingGara(GaraCar& car, bool& selected);
    void DeactiveAllGaraBusHighlight();
    void ChangeGaraBusColor(int colorID);
    void ChangeGaraBusWeight(int weight);
    void ConfirmChangeGaraBusData();

private:
    void OnCreated() override;
    void OnUpdate() override;
    void SetMode(EditorMode mode);
    /// Draws the pointer of the mode, or the level manager's.
    void ShowPointer();
    void BuildBusPanel(ui::Node& panel);
    void BuildGaraPanel(ui::Node& panel);
    ui::Layout& ColorButtons(ui::Node& parent, std::string prefix, void (ObjectEditor::*pick)(int));
    void Reinit(IBusContainable& container);
    void AddGaraCar(const Data_Short_Bus& car);

    EditorMode mode_ = EditorMode::None;
    int shownPointer_ = -2;
    std::int64_t copiedOnFrame_ = -1;
    Data_Bus eyeDropperBus_;
    Handle<Behavior_Bus> generatingBus_;
    std::vector<Handle<MetaEditorToggle>> metaEditorToggles_;
    std::vector<Handle<GaraCar>> garaCars_;
    Handle<GaraCar> currentEditingGaraBus_;
    GaraCar* preview_ = nullptr;
    ui::Node* hidingBusEditor_ = nullptr;
    ui::Node* busEditorContent_ = nullptr;
    ui::Node* garaEditorContent_ = nullptr;
    ui::Node* garaCarSetting_ = nullptr;
    ui::Node* garaCarContent_ = nullptr;
    ui::TextInput* garaSizeInputField_ = nullptr;
    std::vector<ui::Image*> colorButtons_, garaColorButtons_;
};

ObjectEditor& AddObjectEditor(lanehop::Node& parent, EditorLevelManager& manager);

}  // namespace lanehop
