/*
 * Lights as many stars as the player taps and enables Submit once there is at least one. Submit
 * merely closes the popup, and the count is not kept.
 */
#include "common_ui/notices/popup_store_rating.h"

namespace lanehop {

void PopupStoreRating::Build(ui::Node& root) {
    constexpr int kStars = 5;
    auto& panel =
        kit::Panel(root, "Rate Lane Hop", {.onClose = Bind(&PopupStoreRating::OnClickBack), .tone = kit::Blue});
    kit::Body(panel, "Tap a star to rate the game.");
    auto& row = ui::AddRow(kit::Well(panel, 200), 6);
    for (int count = 1; count <= kStars; ++count) {
        // `count` is captured by value, so each button keeps its own number from 1 to 5.
        auto& button = ui::AddButton(row, fmt::format("Star{}", count), Bind([this, count] { Rate(count); })).Size(134);
        stars_.push_back(&kit::Picture(button, Icon::Star, 134));
        kit::SquashOnPress(button, *stars_.back());
    }
    submit_ = &kit::Button(panel, "Submit", kit::Green, Bind(&PopupStoreRating::OnClickBack));
}

Routine PopupStoreRating::OnShowPopup() {
    // Clears the choice left from an earlier opening and disables Submit.
    Rate(0);
    co_return;
}

void PopupStoreRating::Rate(int stars) {
    // Indices start at 0, so a rating of 3 lights stars 0 to 2 and greys 3 and 4.
    for (int i = 0; i < std::ssize(stars_); ++i) stars_[i]->Grey(i >= stars);
    submit_->SetInteractable(stars > 0);
}

}  // namespace lanehop
