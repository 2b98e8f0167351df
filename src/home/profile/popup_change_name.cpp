/*
 * Takes a typed or random name, checks its length, stores it and reports it. The button and the
 * text field's submit both lead to OnContinue, which writes to ClientData, sends the update,
 * notifies the messenger and closes, in that order. SetButtonClose decides whether the player may
 * leave without a name.
 */
#include "home/profile/popup_change_name.h"

#include "player/records/client_data.h"
#include "toolkit/context/messenger.h"
#include "toolkit/extensions/math/random_extensions.h"
#include "toolkit/notify/notifier_common.h"
#include "toolkit/sound/sound_manager.h"

namespace lanehop {
namespace {

constexpr int kShortestName = 4, kLongestName = 20;

// The array size must match the list: with fewer entries the rest would be empty strings, and a
// random pick could land on one.
constexpr std::array<std::string_view, 50> kFirstNames{
    "Abby",  "Adam",  "Alice", "Amy",  "Ben",  "Beth",   "Carl",  "Chloe", "Clara", "Dan",  "Daisy",  "Eddie", "Ella",
    "Emma",  "Ethan", "Finn",  "Fred", "Gina", "Grace",  "Harry", "Holly", "Ian",   "Ivy",  "Jack",   "Jane",  "Joe",
    "Kate",  "Leo",   "Liam",  "Lily", "Lucy", "Max",    "Mia",   "Molly", "Ned",   "Nora", "Oliver", "Owen",  "Paul",
    "Penny", "Rose",  "Ruby",  "Ryan", "Sam",  "Sophie", "Ted",   "Tess",  "Tom",   "Will", "Zoe"};
constexpr std::array<std::string_view, 50> kLastNames{
    "Adams",  "Allen",  "Baker",  "Bell",   "Brooks", "Brown", "Carter", "Clark", "Cole",   "Cook",
    "Cooper", "Davis",  "Evans",  "Fisher", "Foster", "Fox",   "Gray",   "Green", "Hall",   "Harris",
    "Hayes",  "Hill",   "Hughes", "Hunt",   "Jones",  "King",  "Lane",   "Lee",   "Lewis",  "Mason",
    "Miller", "Moore",  "Morgan", "Parker", "Price",  "Reed",  "Scott",  "Shaw",  "Smith",  "Stone",
    "Taylor", "Turner", "Walker", "Ward",   "Webb",   "West",  "White",  "Wood",  "Wright", "Young"};

}  // namespace

void PopupChangeName::Build(ui::Node& root) {
    auto& panel = kit::Panel(root, "Your Name", {.onClose = Bind(&PopupChangeName::OnClickBack)});
    buttonClose_ = panel.close;
    kit::Showcase(panel, Icon::Edit, 260);
    kit::Body(panel, "You have one chance to change your name!");

    ui::Image& field = kit::Well(panel, 150);
    // The right inset of 160 clears the random button, which takes 126 plus a margin of 14, and
    // leaves a gap of 20.
    inputName_ = &ui::AddTextInput(field, "Name", "Tap to type").Limit(kLongestName).Stretch({30, 10, 160, 10});
    inputName_->Label().FontSize(60).Tint(kit::kInk);
    inputName_->Placeholder().FontSize(54).Tint(Lerp(kit::kInk, kit::kCream, 0.45f));
    inputName_->OnSubmit.Add(Bind([this] { OnContinue(); }));
    kit::SquareButton(field, "Random", Icon::Shuffle, kit::Blue, Bind(&PopupChangeName::DoRandomName))
        .Size(126)
        .Dock(ui::Right)
        .At(-14, 0);
    kit::Button(panel, "Continue", kit::Green, Bind(&PopupChangeName::OnContinue));
}

PopupChangeName& PopupChangeName::SetButtonClose(bool state) {
    // The state lasts until the next call, as showing the popup does not reset it, so a caller
    // should set it each time.
    buttonClose_->Shown(state);
    return *this;
}

Routine PopupChangeName::OnShowPopup() {
    // Drops whatever was typed during an earlier showing.
    inputName_->SetText("");
    co_return;
}

void PopupChangeName::OnBackKey() {
    if (buttonClose_->GetNode().IsActive()) OnClickBack();
}

void PopupChangeName::DoRandomName() {
    SoundManager::Play(SoundKey::TapButton);
    const std::string first(RandomExtensions::GetRandom(kFirstNames));
    // Joined without a space, as in "AmyFox". The lists give 6 to 12 letters, which is within the
    // limits of 4 and 20, so a random name passes the check in OnContinue.
    inputName_->SetText(first + std::string(RandomExtensions::GetRandom(kLastNames)));
}

void PopupChangeName::OnContinue() {
    if (inputName_->CharacterCount() < kShortestName) return NotifierCommon::Show("Type at least four characters");
    // Stored before the message goes out, because PopupEditProfile answers it by reading the name
    // back from ClientData. The raised count also makes that popup hide its rename button.
    ClientData::ChangeUserInfo([this](UserInfo& user) {
        user.displayName = inputName_->GetText();
        ++user.changeNameCount;
    });
    CSUpdateUserInfo().Send();
    Messenger::Send(this);
    OnClickBack();
}

}  // namespace lanehop
