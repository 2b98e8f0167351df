#include "level_ui/intros/popup_ingame_tutorial_meta.h"

#include "common_ui/flow/queue_action_show.h"
#include "core/board/manager_level.h"
#include "core/game/manager_win_lose.h"
#include "core/vehicle/behavior_bus.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "toolkit/context/messenger.h"
#include "toolkit/sound/sound_manager.h"

namespace lanehop {
namespace {

/// In the world, from the object that it numbers.
constexpr Vec3 kMarkerOffset{0, 1.25f, 0.5f};
constexpr float kGlowSize = 2;
/// An obstacle's row: its picture in a well on the left, the text on the right, which shrinks to the row's height.
/// Stacked, or with the row as high as the text at its full size, the panel would reach over the board's top row.
constexpr float kRowHeight = 170, kPictureWell = 320, kRowGap = 22;
constexpr float kTextBeside = kit::kInnerWidth - kPictureWell - kRowGap;
/// Closer to the ribbon and the bottom edge than the kit's panels are: at 9:16 and 3:4 the board's top row lies
/// only just below the panel.
constexpr ui::Margins kPanelPadding{(kit::kPanelWidth - kit::kInnerWidth) / 2, 118,
                                    (kit::kPanelWidth - kit::kInnerWidth) / 2, 84};

Node& AddMarker(const Node& object, int number) {
    Node& marker = GameManager::Get<Manager_Level>()->BusArea->AddChild("StepMarker");
    marker.SetPosition(object.Position() + kMarkerOffset);
    ui::Node& canvas = ui::AddWorldCanvas(marker);
    kit::Picture(canvas, Sprite("intros/pointer"), 40).At(0, -38);
    kit::Picture(canvas, Sprite(MetaTutorial::StepSprite(number)), 62);
    return marker;
}

/// A pool of light on the ground, without which dark things are lost in the dimming.
Node& AddGlow(const Node& object) {
    Node& glow = GameManager::Get<Manager_Level>()->BusArea->AddChild("Glow");
    glow.SetLocalPosition({Vec2(glow.Parent()->ToLocal(object.Position())), 0});
    glow.Add<SpriteRenderer>(Sprite("kit/glow"), Vec2(kGlowSize), Rgb(0xFFF2C4, 0.85f));
    kit::Pulse(glow, 0.08f);
    return glow;
}

/// As a key does on a vehicle that is itself locked.
bool RidesOnAnother(const Node& object, const std::vector<Exhibit>& exhibits) {
    const auto carries = [&](const Node* other) { return object.Parent()->IsWithin(*other); };
    return std::ranges::any_of(exhibits,
                               [&](const Exhibit& exhibit) { return std::ranges::any_of(exhibit.objects, carries); });
}

}  // namespace

void WrapperTutorialMeta::ActionShowPopup() { PopupIngameTutorialMeta::ShowIfAvailable(&QueueActionShow::HandOver); }

void PopupIngameTutorialMeta::ShowIfAvailable(Action callback) {
    const MetaTutorial* intro = MetaTutorial::OfCurrentLevel();
    if (!intro) return callback();
    Get().SetupTutorial(*intro);
    Get().SetOnBack(std::move(callback)).ShowPopup();
}

void PopupIngameTutorialMeta::Build(ui::Node& root) {
    // Over the station, so that the field below stays free for the spotlight.
    auto& panel = kit::Panel(root, "", {.tone = kit::Purple, .spacing = 22});
    panel.Dock(ui::Top).At(0, -110).GetNode().Get<ui::Layout>()->Padding(kPanelPadding);
    metaName_ = panel.title;

    crew_ = &kit::Well(panel, 170);
    passengerImage_ = &kit::Picture(*crew_, Sprite(), 140).At(-270, 0);
    weightText_ = &kit::Label(*crew_, "", 84).Size(130, 110).At(-140, 0);
    kit::Picture(*crew_, Icon::Arrow, 90).At(0, 0);
    elementImage_ = &kit::Picture(*crew_, Sprite(), 236).At(210, 0);

    obstacleRow_ = &ui::AddNode(panel, "Obstacle").Size(kit::kInnerWidth, kRowHeight);
    ui::Image& well = kit::Well(*obstacleRow_, kRowHeight).Dock(ui::Left).Size(kPictureWell, kRowHeight);
    obstacleImage_ = &ui::AddImage(well, Sprite()).Size(kPictureWell - 24, kRowHeight - 24).KeepAspect().At(0, -3);
    besidePicture_ = &kit::Caption(*obstacleRow_, "", 48).Wrap().Dock(ui::Right).Size(kTextBeside, kRowHeight);

    belowCrew_ = &kit::Body(panel, "");
    kit::Button(panel, "Continue", kit::Green, Bind(&PopupIngameTutorialMeta::NextStepOrEndTutorial))
        .Pulsing()
        .Size(440, 130);

    // A countdown can run out behind it.
    GameManager::Get<Manager_WinLose>()->CallbackWinLose.Add(Bind([this] {
        if (IsShowing()) OnClickBack();
    }));
}

void PopupIngameTutorialMeta::SetupTutorial(const MetaTutorial& intro) {
    currentMetaTutorial_ = &intro;
    currentTutorialStep_ = 0;
    metaName_->SetText(intro.TutorialName);
    const bool withCrew = intro.crew.seats > 0, beside = intro.picture && !withCrew;
    crew_->Shown(withCrew);
    obstacleRow_->Shown(beside);
    belowCrew_->Shown(!beside);
    metaDescription_ = beside ? besidePicture_ : belowCrew_;
    metaDescription_->SetText(intro.TutorialDescriptions.front());
    if (beside) obstacleImage_->SetSprite(Sprite(intro.picture));
    if (!withCrew) return;
    elementImage_->SetSprite(Sprite(intro.picture));
    passengerImage_->SetSprite(Sprite(intro.crew.passenger));
    weightText_->SetText(std::to_string(intro.crew.seats));
}

void PopupIngameTutorialMeta::NextStepOrEndTutorial() {
    const std::vector<std::string>& pages = currentMetaTutorial_->TutorialDescriptions;
    if (currentTutorialStep_ + 1 >= pages.size()) return OnClickBack();
    SoundManager::Play(SoundKey::TapButton);
    metaDescription_->SetText(pages[++currentTutorialStep_]);
}

// ---- The spotlight ----

Routine PopupIngameTutorialMeta::OnShowPopup() {
    if (spotlight_ || !IsShowing()) co_return;
    spotlight_.emplace();
    ShowVipTrails(false);
    lifting_ = StartRoutine(OnExecuteTutorial());
}

Routine PopupIngameTutorialMeta::OnExecuteTutorial() {
    std::vector<Exhibit> exhibits = currentMetaTutorial_->exhibits();
    // Props are placed while everything still stands on the board, and lifted with their objects.
    for (Exhibit& exhibit : exhibits) {
        const auto add = [&](Node& prop) { exhibit.objects.push_back(props_.emplace_back(prop).Get()); };
        int number = 0;
        for (const Node* object : std::vector(exhibit.objects)) {
            add(AddGlow(*object));
            if (exhibit.numbered) add(AddMarker(*object, ++number));
        }
    }

    const float pause = currentMetaTutorial_->pauseSeconds;
    for (const Exhibit& exhibit : exhibits) {
        for (Node* object : exhibit.objects) {
            if (!RidesOnAnother(*object, exhibits)) spotlight_->Lift(*object);
            if (const auto* bus = object->Get<Behavior_Bus>()) bus->Effect->DoBeingMerge();
        }
        co_await (pause > 0 ? WaitSeconds(pause) : NextFrame());
    }
}

void PopupIngameTutorialMeta::OnHidePopup() {
    lifting_.Stop();
    spotlight_.reset();
    for (const Handle<Node>& prop : std::exchange(props_, {})) prop->Destroy();
    ShowVipTrails(true);
}

void PopupIngameTutorialMeta::ShowVipTrails(bool shown) const {
    if (currentMetaTutorial_->MetaKey == std::string_view(Data_Level::VIP_BUS))
        Messenger::Send(MessageCenter::ChangeVIPCarTrailRendererState{shown});
}

}  // namespace lanehop
