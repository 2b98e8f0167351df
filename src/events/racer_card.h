// What the races' screens show of one racer: the medal of a place, and the card in the strip under the play popup.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace lanehop {

/// Puts a place's medal from the event's art folder on `medal`, and past the podium its number on `number`.
void ShowPlace(ui::Image& medal, ui::Text& number, std::string_view artFolder, int place);

/// The place shown for a score among `scores` (its own included): one past those strictly above it, so that equal
/// scores read as the same place. `first` is the place the best of them starts from.
int SharedPlace(int score, const std::vector<int>& scores, int first = 1);

/// One racer in a race's strip: avatar, medal, name and score, on a card that is gold for the player. Its node's size,
/// set before it is added, is the card's.
class RacerCard : public ui::Widget<RacerCard> {
public:
    void Init(int code, int avatar, const std::string& name);
    void Show(std::string_view artFolder, int place, const std::string& score);
    int Code = 0;

private:
    void OnCreated() override;

    ui::Image *card_ = nullptr, *avatar_ = nullptr, *medal_ = nullptr;
    ui::Text *name_ = nullptr, *score_ = nullptr, *place_ = nullptr;
};

}  // namespace lanehop
