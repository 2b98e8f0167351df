/*
 * Builds the home page's top bar and play button and keeps them in step with the player's data.
 * OnCreated makes the widgets first, then subscribes to rewards, profile edits and popups, and at
 * last runs each update once, since a subscription tells of later changes and not of the present
 * state. What hangs from FadingGroup() goes to alpha 0 when a popup opens and comes back when no
 * popup is left. The bonus countdown runs in WrapperTime under a fixed key.
 */
#include "home/screen/home_ui.h"

#include "ads/ads_manager.h"
#include "common_ui/difficulty_look.h"
#include "common_ui/notices/popup_setting.h"
#include "common_ui/widgets/gleam.h"
#include "home/profile/avatars.h"
#include "home/profile/popup_edit_profile.h"
#include "home/screen/home_tab_manager.h"
#include "player/config/game_context.h"
#include "player/records/client_data.h"
#include "toolkit/context/messenger.h"
#include "toolkit/sound/sound_manager.h"
#include "toolkit/time/time_extension.h"
#include "toolkit/time/wrapper_time.h"

namespace lanehop {
namespace {

constexpr char kBonusSlotTimer[] = "bonus_slot_button_play";
constexpr float kTopBarY = -112;

}  // namespace

void HomeUI::OnCreated() {
    Element::OnCreated();
    // Comes first: FadingGroup() dereferences this group, and both builders hang nodes from it.
    groupHomeCanHide_ = &ui::AddGroup(GetNode(), "CanHide");
    BuildTopBar();
    BuildPlayButton();

    SoundManager::Instance().PlayMusicBG(GameContext::LevelCurrent());
    AdsManager::Instance().HideBannerAds();
    Messenger::Subscribe<GoldReward>(Bind(&HomeUI::UpdateGold));
    Messenger::Subscribe<SlotReward>(Bind(&HomeUI::UpdateUIBonusSlot));
    Messenger::Subscribe<PopupEditProfile>(Bind(&HomeUI::UpdateProfile));
    PopupUIManager::Instance().CallbackShowPopup.Add(Bind(&HomeUI::CallbackShowPopup));
    PopupUIManager::Instance().CallbackHidePopup.Add(Bind(&HomeUI::CallbackHidePopup));

    UpdateGold();
    UpdateUIBonusSlot();
    UpdateProfile();
    UpdateUIButtonPlay();
    ShowHintPlay();
}

// The countdown is held by WrapperTime, not by this widget, and its callbacks write to
// goBonusTime_.
void HomeUI::OnDestroyed() { WrapperTime::Remove(kBonusSlotTimer); }

void HomeUI::BuildTopBar() {
    auto& profile = ui::AddButton(FadingGroup(), "Profile", Bind(&HomeUI::OnClickBtnProfile));
    profile.Size(164).Anchor(ui::TopLeft).At(108, kTopBarY);
    uiAvatar_ = &Avatars::Framed(profile, 164);
    kit::SquashOnPress(profile, *uiAvatar_->GetNode().Parent());
    kit::SquareButton(FadingGroup(), "Settings", Icon::Settings, kit::Blue, Bind(&HomeUI::OnClickBtnSetting))
        .Size(132)
        .Anchor(ui::TopRight)
        .At(-92, kTopBarY);

    Live = &ui::AddWidget<UI_Live_Bar>(GetNode(), "Lives").Anchor(ui::Top).At(-150, kTopBarY);

    // Stays empty when the app has given no shop page, so a tap on the gold has nowhere to lead.
    // The manager is looked up at the tap, not while the display is being built.
    Action toShop;
    if (HomePages::Instance().builders.contains(HomePage::Shop))
        toShop = [] { HomeTabManager::Instance().GoToScreen(HomePage::Shop); };
    auto& gold = kit::Counter(GetNode(), "Gold", Icon::Gold, toShop).Size(300, 88).Anchor(ui::Top).At(206, kTopBarY);
    gold.GetNode().Add<ui::Button>(toShop);
    Gold = &gold.GetNode().Add<UIResourceGold>(*gold.icon, *gold.text, SoundName(SoundKey::CoinHome));
}

void HomeUI::BuildPlayButton() {
    BPlay = &ui::AddNode(FadingGroup(), "PlayArea").Size(kPlaySize).Anchor(ui::Bottom).At(0, kPlayY);
    // Must be the first child of BPlay, because ShowHintPlay passes Child(0) to the wiggle. The
    // bonus counter hangs from BPlay itself and so stays out of it.
    ui::Node& body = ui::AddNode(*BPlay, "Body").Stretch();
    imageOutlineButtonPlay_ = &ui::AddImage(body, Sprite()).Named("Outline").Stretch();
    play_ = &kit::Button(body, "Play", kit::Green, Bind(&HomeUI::OnClickPlay)).Size(660, 212).FontSize(104).At(0, 2);
    play_->Face().Add<UIGroupSkinyEffect>();

    difficulty_ = &ui::AddWidget<kit::AmountView>(body, "Difficulty").Size(400, 86).Anchor(ui::Top).At(0, 8);
    kit::Plate(*difficulty_, Vec2(0)).Stretch();
    difficulty_->text = &kit::Label(*difficulty_, "", 52).Stretch({84, 0, 24, 4});
    difficulty_->icon = &kit::Picture(*difficulty_, Icon::Flame, 124).Anchor(ui::Left).At(22, 10).Turned(10);

    goBonusTime_ = &kit::Counter(*BPlay, "BonusSlot", Icon::Slot).Anchor(ui::Bottom).At(10, -26);
}

void HomeUI::UpdateGold() { Gold->ReplaceValue(GameContext::WrapperLevel().Data().gold).DoAnim(1); }

void HomeUI::UpdateUIBonusSlot() {
    // Shown before the timer is set, because the timer's second callback is what hides it again;
    // in the other order, an end reported at once would be undone.
    goBonusTime_->Shown(true);
    WrapperTime::Add(kBonusSlotTimer, GameContext::WrapperLevel().Data().timeEndBonusSlot, Bind(&HomeUI::ShowBonusTime),
                     Bind([this] { goBonusTime_->Shown(false); }));
}

void HomeUI::ShowBonusTime(std::int64_t secondsLeft) { goBonusTime_->SetText(TimeExtension::ToTime(secondsLeft)); }

void HomeUI::UpdateProfile() { uiAvatar_->SetSprite(Avatars::Of(ClientData::UserInfo().avatar_id)); }

// One look, found from the level's difficulty, colours the button and its frame alike and fills
// the tag. On a normal level the tag is hidden, though its text and icon are still set.
void HomeUI::UpdateUIButtonPlay() {
    const ModeDifficulty difficulty = GameContext::WrapperLevel().CurrentDifficulty();
    const DifficultyLook look = LookOf(difficulty);
    play_->SetTone(look.tone);
    play_->SetText(fmt::format("Level {}", GameContext::LevelCurrent()));
    imageOutlineButtonPlay_->SetSprite(kit::Toned("play_frame", look.tone));
    difficulty_->Shown(difficulty != ModeDifficulty::Normal).SetText(look.name);
    difficulty_->icon->SetSprite(look.icon);
}

void HomeUI::OnClickPlay() {
    SoundManager::Play(SoundKey::TapButton);
    GameContext::WrapperLevel().DoCheckLevelWinStreak();
}

void HomeUI::OnClickBtnSetting() {
    SoundManager::Play(SoundKey::TapButton);
    PopupSetting::Show();
}

void HomeUI::OnClickBtnProfile() {
    SoundManager::Play(SoundKey::TapButton);
    PopupEditProfile::Show();
}

void HomeUI::CallbackHidePopup() {
    // With two popups open, closing one leaves a count of 1 and the group stays hidden; closing
    // the other brings it back. This needs the closing popup to be out of the count already when
    // the callback runs.
    if (PopupUIManager::Instance().AmountPopupShowing() == 0) ShowGroupHide();
}

void HomeUI::ShowHintPlay() { StartRoutine(HintLoop(BPlay->Child(0))); }

}  // namespace lanehop
