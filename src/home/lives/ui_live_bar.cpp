/*
 * Shows the lives counter in one of three states: unlimited with its remaining time, full, or
 * refilling with a countdown and a plus. Reload picks the state from WrapperLive when the bar is
 * enabled and on each WrapperLive message, then attaches the one timer that the state needs.
 * Tapping opens the purchase popup, but only while lives can refill.
 */
#include "home/lives/ui_live_bar.h"

#include "home/lives/popup_buy_live.h"
#include "player/lives/wrapper_live.h"
#include "toolkit/context/messenger.h"
#include "toolkit/sound/sound_manager.h"
#include "toolkit/time/time_extension.h"
#include "toolkit/time/wrapper_time.h"

namespace lanehop {
namespace {

const WrapperLive& Lives() { return GameDataCenter::GetOrCreate<WrapperLive>(); }
bool CanRefill() { return !Lives().IsUnlimited() && !Lives().IsFull(); }

}  // namespace

void UI_Live_Bar::OnCreated() {
    Element::OnCreated();
    Size(300, 110).GetNode().Add<ui::Button>(Bind(&UI_Live_Bar::OnClick));
    counter_ = &kit::Counter(GetNode(), "Life", Icon::Life, Bind(&UI_Live_Bar::OnClick)).Size(300, 88);
    // Needs counter_ set already, because Heart() reaches through it.
    textAmount_ = &kit::Label(Heart(), "", 50, kit::EdgeOf(kit::Red)).Stretch({18, 0, 18, 8});
}

void UI_Live_Bar::OnEnabled() {
    // Messages sent while the bar was disabled did not reach it, so it catches up here.
    Reload();
    Messenger::Subscribe<WrapperLive>(Bind(&UI_Live_Bar::Reload));
}

void UI_Live_Bar::OnDisabled() {
    Messenger::UnSubscribe<WrapperLive>(Bind(&UI_Live_Bar::Reload));
    DetachTimers();
}

void UI_Live_Bar::Reload() {
    const bool unlimited = Lives().IsUnlimited();
    // The state may have changed since the last call; a timer left from the old one would keep
    // overwriting the text.
    DetachTimers();
    counter_->icon->SetSprite(unlimited ? Icon::LifeUnlimited : Icon::Life);
    textAmount_->SetText(unlimited ? "" : std::to_string(Lives().Lives()));
    counter_->plus->Shown(CanRefill());
    // The right inset grows from 26 to 66 to make room for the plus. Unlimited lives also get
    // "Full" here, until ShowUnlimitedTime writes the time over it.
    counter_->text->StretchX(82, CanRefill() ? 66 : 26).SetText(CanRefill() ? "" : "Full");
    if (unlimited) WrapperTime::AddAction(WrapperLive::kUnlimitedTimer, Bind(&UI_Live_Bar::ShowUnlimitedTime));
    if (CanRefill()) WrapperTime::AddAction(WrapperLive::kRefillTimer, Bind(&UI_Live_Bar::ShowRefillTime));
}

void UI_Live_Bar::DetachTimers() {
    WrapperTime::RemoveAction(WrapperLive::kRefillTimer, Bind(&UI_Live_Bar::ShowRefillTime));
    WrapperTime::RemoveAction(WrapperLive::kUnlimitedTimer, Bind(&UI_Live_Bar::ShowUnlimitedTime));
}

void UI_Live_Bar::ShowRefillTime(std::int64_t secondsLeft) {
    counter_->SetText(TimeExtension::ToTimeMinute(secondsLeft));
}

void UI_Live_Bar::ShowUnlimitedTime(std::int64_t secondsLeft) { counter_->SetText(TimeExtension::ToTime(secondsLeft)); }

void UI_Live_Bar::OnClick() {
    if (!CanRefill()) return;
    SoundManager::Play(SoundKey::TapButton);
    PopupBuyLive::Show();
}

}  // namespace lanehop
