/*
 * Shows the player's name and a grid of avatars, and keeps the choice in currentSelectAvatar_
 * until Save writes it to ClientData. Select moves the highlight, the single shared tick and the
 * large preview together. The name is edited in PopupChangeName, whose message brings UpdateName
 * back here; closing without Save leaves the stored avatar as it was.
 */
#include "home/profile/popup_edit_profile.h"

#include "common_ui/widgets/gleam.h"
#include "common_ui/widgets/ui_id_and_version.h"
#include "home/profile/avatars.h"
#include "home/profile/popup_change_name.h"
#include "toolkit/context/messenger.h"
#include "toolkit/sound/sound_manager.h"

namespace lanehop {

void UI_Element_Scroll_Avatar::OnCreated() {
    Element::OnCreated();
    constexpr float kSize = 232;
    imageAvatar_ = &Avatars::Framed(Size(kSize), kSize);
    // Framed returns only the inner picture, so the frame is reached as its parent.
    imageFrameSelect_ = imageAvatar_->GetNode().Parent()->Get<ui::Image>();
    // The lambda reads ActionClick at the time of the tap, since the owner assigns it only after
    // this cell has been created.
    kit::SquashOnPress(GetNode().Add<ui::Button>(Bind([this] { ActionClick(); })), *imageFrameSelect_);
    SetDeSelect();
}

void UI_Element_Scroll_Avatar::SetAvatar(int index) { imageAvatar_->SetSprite(Avatars::Of(index)); }

void UI_Element_Scroll_Avatar::SetDeSelect() {
    imageFrameSelect_->SetSprite(Sprite("avatars/frame"));
    // The picture shrinks a little when selected, from 198 to 191. Framed first made it 232 *
    // 0.84, about 195, but OnCreated ends by calling this.
    imageAvatar_->Size(198);
}

void UI_Element_Scroll_Avatar::SetSelect(ui::Node& tickSelect) {
    imageFrameSelect_->SetSprite(Sprite("avatars/frame_selected"));
    imageAvatar_->Size(191);
    // Only one tick exists, so taking it as a child also removes it from the previous cell.
    tickSelect.SetParent(GetNode(), Keep::LocalPose);
    tickSelect.At(95, -91);
}

void PopupEditProfile::Build(ui::Node& root) {
    auto& panel = kit::Panel(root, "Profile", {.onClose = Bind(&PopupEditProfile::OnClickBack), .spacing = 20});
    BuildNameLine(panel);
    auto& grid = ui::AddGrid(panel, 3, {28, 10});
    for (int index = 0; index < Avatars::kCount; ++index) {
        auto& cell = ui::AddWidget<UI_Element_Scroll_Avatar>(grid, fmt::format("Avatar{}", index));
        cell.SetAvatar(index);
        cell.ActionClick = Bind([this, index] {
            // A tap on the current avatar does nothing, not even a sound.
            if (index == currentSelectAvatar_) return;
            SoundManager::Play(SoundKey::TapButton);
            Select(index);
        });
        // Cells are stored in avatar order; Select uses the avatar index directly as the position
        // here.
        cells_.push_back(&cell);
    }
    // Starts on the first cell, in line with currentSelectAvatar_ being 0.
    selectTick_ = &kit::Picture(*cells_.front(), Icon::Check, 92).GetNode();
    kit::Button(panel, "Save", kit::Green, Bind(&PopupEditProfile::OnSave)).Size(480, 140);
}

void PopupEditProfile::BuildNameLine(Node& panel) {
    // Under the name, what a player quotes when asking for help.
    constexpr float kHelpFont = 40, kHelpHeight = 56;
    // The height is 130 + 56 + 4 = 190: the name field, the help line and a gap of 4 between them.
    ui::Node& line = ui::AddNode(panel, "NameLine").Size(kit::kInnerWidth, 130 + kHelpHeight + 4);
    imageAvatar_ = &Avatars::Framed(ui::AddNode(line, "Preview").Size(180).Dock(ui::Left), 180);
    ui::Image& field = kit::Well(line, 130).Size(560, 130).Dock(ui::TopRight);
    textName_ = &kit::Caption(field, "", 56).Literal().Align(ui::Left);
    buttonChangeName_ =
        &kit::SquareButton(field, "ChangeName", Icon::Edit, kit::Blue, Bind(&PopupEditProfile::OnClickChangeName))
             .Size(112)
             .Anchor(ui::Right)
             .At(-68, 0);
    ui::Node& help = ui::AddNode(line, "Help").Size(540, kHelpHeight).Dock(ui::BottomRight).At(-10, 0);
    auto& id = kit::Caption(help, "", kHelpFont).Literal().Size(380, kHelpHeight).Dock(ui::Left).Align(ui::Left);
    auto& version = kit::Caption(help, "", kHelpFont).Size(160, kHelpHeight).Dock(ui::Right).Align(ui::Right);
    version.Tint(kit::kInk.WithAlpha(0.7f));
    help.Add<UIIdAndVersion>(id, version);
}

void PopupEditProfile::OnEnabled() { Messenger::Subscribe<PopupChangeName>(Bind(&PopupEditProfile::UpdateName)); }
void PopupEditProfile::OnDisabled() { Messenger::UnSubscribe<PopupChangeName>(Bind(&PopupEditProfile::UpdateName)); }

Routine PopupEditProfile::OnShowPopup() {
    StartRoutine(HintLoop(*buttonChangeName_));
    UpdateName();
    const int stored = ClientData::UserInfo().avatar_id;
    // Select does no range check, so a stored index outside 0 to 11 becomes 0 first. This also
    // discards a choice left unsaved at an earlier showing.
    Select(stored >= 0 && stored < Avatars::kCount ? stored : 0);
    co_return;
}

// Leaving the name popup by the key must not throw away the avatar chosen under it.
void PopupEditProfile::OnBackKey() {
    if (PopupUIManager::Instance().CurrentPopup() == this) OnClickBack();
}

void PopupEditProfile::UpdateName() {
    const UserInfo& user = ClientData::UserInfo();
    // The rename button stays until a name has been both counted as changed and stored; the text
    // then widens into its space, with a right inset of 30 instead of 150.
    const bool named = user.changeNameCount > 0 && user.displayName;
    buttonChangeName_->Shown(!named);
    textName_->StretchX(30, named ? 30 : 150).SetText(user.displayName.value_or("Player"));
}

void PopupEditProfile::Select(int index) {
    // Going from 3 to 5, the exchange stores 5 and returns 3, so cell 3 is cleared. Clearing comes
    // before selecting so that choosing the same index again, as the first showing may do with 0,
    // still ends up highlighted.
    cells_[std::exchange(currentSelectAvatar_, index)]->SetDeSelect();
    cells_[index]->SetSelect(*selectTick_);
    imageAvatar_->SetSprite(Avatars::Of(index));
}

void PopupEditProfile::OnClickChangeName() {
    SoundManager::Play(SoundKey::TapButton);
    // Sets the close button explicitly, as another caller may have left it hidden.
    PopupChangeName::Get().SetButtonClose(true).ShowPopup();
}

void PopupEditProfile::OnSave() {
    // Stored before the message is sent, so that listeners can read the new avatar from
    // ClientData.
    ClientData::ChangeUserInfo([this](UserInfo& user) { user.avatar_id = currentSelectAvatar_; });
    CSUpdateUserInfo().Send();
    Messenger::Send(this);
    OnClickBack();
}

}  // namespace lanehop
