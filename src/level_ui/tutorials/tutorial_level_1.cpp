/*
 * Plays five lessons in the order of kLessons, with one tutorial step for each. OnCreated builds
 * the steps and the panel, message, picture row and hand that they share. StartStep picks the
 * vehicles of its lesson, gives them to the step as click targets and has ShowMessage bring in the
 * text; the hand follows once the panel has grown. Pointer permission and the vehicles' boxes are
 * changed while the tutorial runs, and EndTutorial sets both back.
 */
#include "level_ui/tutorials/tutorial_level_1.h"

#include "core/board/dimensions.h"
#include "core/board/manager_level.h"
#include "core/board/manager_size_field.h"
#include "core/game/game_manager.h"
#include "core/vehicle/behavior_bus.h"
#include "core/vehicle/manager_bus_move.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "level_ui/hud/in_game_ui.h"
#include "sdk/facade/log_lumetrix.h"
#include "sdk/facade/vocabulary.h"
#include "toolkit/extensions/colored_text.h"

namespace lanehop {
namespace {

constexpr char RedPassengerColor[] = "#6F000A";
constexpr float kTutorialCameraSize = 6;
// The last lesson takes the vehicles with a localId above 3, so the four that are taught singly
// must keep the ids 0 to 3.
constexpr int kAllTheRest = -1, kLastGuidedId = 3;
constexpr float kPanelY = 330, kPanelSeconds = 0.3f;

// The order of the table is the order of the steps. An entry without seats has its text shown as
// it stands, with no picture row.
constexpr struct Lesson {
    int localId;
    const char* text;  // the whole message, or the name of the vehicle
    int seats = 0;
    const char* picture = nullptr;
} kLessons[] = {
    {2, "Vehicles must only drive in direction of the arrow."},
    {1, "CAR", kCarSeats, "icons/car"},
    {0, "VAN", kVanSeats, "vehicles/van"},
    {3, "BUS", kBusSeats, "vehicles/bus"},
    {kAllTheRest, "Try to take all passenger!!"},
};

std::string MessageOf(const Lesson& lesson) {
    if (lesson.seats == 0) return lesson.text;
    return fmt::format("{} can carry {} of the same color.", lesson.text,
                       CustomColorText(fmt::format("{} people", lesson.seats), RedPassengerColor));
}

std::vector<Behavior_Bus*> Vehicles() { return GameManager::Get<Manager_Level>()->DictionaryBus.Values(); }

void LogMilestone(const char* name) { LogLumetrix::LogEvent(name, {{name, name}}, 1); }

}  // namespace

void Tutorial_Level_1::OnCreated() {
    for (int index = 0; index < std::ssize(kLessons); ++index) {
        auto& step = AddStep<RuntimeClickTutorialStep>(fmt::format("Step{}", index + 1),
                                                       RuntimeClickTutorialStep::CompleteWhen::AllClicked);
        step.OnTutorialStepStart.Add(Bind([this, index] { StartStep(index); }));
    }
    panel_ =
        &ui::AddImage(GetNode(), Sprite("kit/panel")).BorderScale(0.6f).Size(940, 0).Anchor(ui::Bottom).Shown(false);
    panel_->GetNode()
        .Add<ui::Layout>(ui::Layout::Kind::Column, Vec2(6))
        .Padding({70, 50, 70, 66})
        .FitContent(false, true);
    seatsRow_ = &ui::AddRow(*panel_, 20).GetNode();
    tutorialMessage_ = &kit::Body(*panel_, "", 56);
    hand_ = &ui::AddWidget<HandCursor>(GetNode(), "Hand").Shown(false);

    // The board opens a few frames before the first step, and a vehicle that left then would be waited for in vain.
    GameManager::Get<Manager_BusMove>()->ConditionMove.Add(Bind([this] { return CurrentStepIndex() > 0; }));
    OnTutorialStart.Add([] { GameManager::Get<Manager_BusMove>()->AllowPointerOver(); });
    OnTutorialComplete.Add(Bind(&Tutorial_Level_1::EndTutorial));
}

void Tutorial_Level_1::OnStarted() {
    Tutorial::OnStarted();
    InGameUI::Instance().ButtonSetting->SetActive(false);
    // Closer in than the fit, but never so close that the board or the station leaves the view.
    Manager_SizeField& field = *GameManager::Get<Manager_SizeField>();
    field.SetSize(-3.4f, 3.4f, -5, std::max(kTutorialCameraSize, field.Camera.orthographicSize));
}

void Tutorial_Level_1::StartStep(int index) {
    const int wanted = kLessons[index].localId;
    if (index == 0) LogMilestone("Start_Tutorial");
    // The funnel number runs one ahead of the name: index 0 logs StartLevel_TutStep_1 as 2, and
    // index 4 logs StartLevel_TutStep_5 as 6.
    LogLumetrix::FunnelLogFiltered(0, FunnelName::Log_Level_1_Step, fmt::format("StartLevel_TutStep_{}", index + 1),
                                   index + 2);

    std::vector<Handle<Node>> targets;
    for (Behavior_Bus* bus : Vehicles()) {
        const bool target = wanted == kAllTheRest ? bus->Data.localId > kLastGuidedId : bus->Data.localId == wanted;
        // Set on every vehicle, not just on the targets, so that the box switched on for the
        // previous lesson goes off again.
        bus->SetBox(target);
        if (target) targets.push_back(bus->GetNode());
    }
    hand_->Shown(false);
    // The level must hold a vehicle for each localId from 0 to 3, because at(0) throws on an empty
    // list. The last lesson points at nothing and passes an empty action.
    ShowMessage(index, wanted == kAllTheRest ? Action() : Bind([this, target = targets.at(0)] {
                    hand_->PointAt(ui::BoardToCanvas(target->Position() + kUp * 0.3f));
                }));
    // The cast holds because OnCreated adds steps of this type alone.
    static_cast<RuntimeClickTutorialStep&>(GetTutorialStep(index)).Binding(targets);
}

void Tutorial_Level_1::ShowMessage(int index, Action onGrown) {
    const Lesson& lesson = kLessons[index];
    tutorialMessage_->SetText(MessageOf(lesson));
    seatsRow_->Shown(lesson.seats > 0).DestroyChildren();
    if (lesson.seats > 0) {
        kit::Picture(*seatsRow_, Sprite(lesson.picture), 0).Size(lesson.seats == kCarSeats ? 190 : 270, 170);
        kit::Label(*seatsRow_, fmt::format("= {}", lesson.seats), 96).FitWidth();
        kit::Picture(*seatsRow_, Icon::Passenger, 130);
    }
    ui::Node& panel = panel_->Shown(true).GetNode();
    // The previous message's tweens must stop before the panel is sent back to its starting height
    // and scale.
    Tween::KillAll(panel);
    Tween::AnchorMoveY(panel, kPanelY, kPanelSeconds).From(kPanelY - 100).Ease(Ease::OutBack);
    Tween::Scale(panel, lesson.seats > 0 ? 0.8f : 1.f, kPanelSeconds)
        .From(0.5f)
        .Ease(Ease::OutBack)
        .OnComplete(std::move(onGrown));
}

void Tutorial_Level_1::EndTutorial() {
    LogMilestone("End_Tutorial");
    for (Behavior_Bus* bus : Vehicles()) bus->SetBox(true);
    Tween::AnchorMoveY(panel_->GetNode(), -100, kPanelSeconds).Relative().Ease(Ease::OutBack);
    // The node is the panel's parent, so it is switched off only when the panel has shrunk to
    // nothing; pointer permission ends at the same moment.
    Tween::Scale(panel_->GetNode(), 0.f, kPanelSeconds).Ease(Ease::OutBack).OnComplete(Bind([this] {
        GameManager::Get<Manager_BusMove>()->DisallowPointerOver();
        GetNode().SetActive(false);
    }));
}

}  // namespace lanehop
