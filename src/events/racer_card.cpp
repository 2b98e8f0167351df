/*
 * Turns a racer's code and score into what a strip card shows. OnCreated() builds the images and
 * labels, Init() then sets who the racer is, and Show() refreshes medal and score through
 * ShowPlace(). Both write through pointers that OnCreated() fills, so the card must be created
 * first.
 */
#include "events/racer_card.h"

#include <algorithm>

#include "events/event_art.h"
#include "player/records/record_bases.h"
#include "toolkit/kit/kit.h"

namespace lanehop {
namespace {

constexpr Color kPlayerCard = Rgb(0xFFE9A8);

}  // namespace

int SharedPlace(int score, const std::vector<int>& scores, int first) {
    // Among 50, 40, 40, 30 both 40s have one score above them and read 2, while the 30 has three
    // and reads 4.
    return first + static_cast<int>(std::ranges::count_if(scores, [score](int other) { return other > score; }));
}

void ShowPlace(ui::Image& medal, ui::Text& number, std::string_view artFolder, int place) {
    medal.SetSprite(RaceMedal(artFolder, place));
    // The empty text clears a number left from an earlier place.
    number.SetText(RaceMedalShowsNumber(place) ? std::to_string(place) : std::string());
}

void RacerCard::OnCreated() {
    Element::OnCreated();
    ui::Node& node = GetNode();
    const float width = node.GetSize().x - 16;
    card_ = &ui::AddImage(node, "kit/rounded").Stretch();
    avatar_ = &kit::Picture(node, AvatarOf(0), 78).Anchor(ui::Top).At(-18, -51);
    medal_ = &kit::Picture(node, Sprite(), 57).Anchor(ui::Top).At(45, -35);
    place_ = &kit::Label(medal_->GetNode(), "", 29).Size(40).At(0, -5);
    name_ = &kit::Caption(node, "", 30).Literal().Size(width, 40).Anchor(ui::Bottom).At(0, 62);
    score_ = &kit::Label(node, "", 34).Size(width, 44).Anchor(ui::Bottom).At(0, 26);
}

void RacerCard::Init(int code, int avatar, const std::string& name) {
    Code = code;
    avatar_->SetSprite(AvatarOf(avatar));
    name_->SetText(name);
    card_->Tint(code == CurrentUserCode() ? kPlayerCard : kWhite);
}

void RacerCard::Show(std::string_view artFolder, int place, const std::string& score) {
    ShowPlace(*medal_, *place_, artFolder, place);
    score_->SetText(score);
}

}  // namespace lanehop
