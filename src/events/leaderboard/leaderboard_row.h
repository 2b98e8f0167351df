// A ranked row of the leaderboard page's lists: the place (a badge for the first three), the avatar, the name as
// literal text and a number, with the player's own row marked. The weekly race's rows also show the prize of places
// 4 to 10.
#pragma once

#include <string>

#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "toolkit/kit/kit.h"

namespace lanehop {

/// What a list that waits on the server says while there is no link to it.
inline constexpr const char* kNoConnection = "No connection. Waiting for the server...";

class LeaderboardRow : public ui::Widget<LeaderboardRow> {
public:
    static constexpr Vec2 kSize{900, 128};
    /// The text colour of the number's caption: the player's own row, and every other.
    static constexpr Color kMine = Rgb(0x0F621B), kOthers = Rgb(0xB14C5D);

    /// `caption` names the number: "Level" or "Points".
    static LeaderboardRow& AddTo(Node& parent, std::string caption);
    explicit LeaderboardRow(std::string caption) : caption_(std::move(caption)) {}

    void UpdateContent(int code, int rank, int value, int avatar, const std::string& name);
    /// The prize of places 4 to 10, beside the number; hidden at every other place.
    void ShowPrize(bool shown);
    void SetRank123(int rank);
    int Code() const { return code_; }
    /// The prize of places 4 to 10, where a claim's reward leaves from.
    Node& Prize() const { return prize_->GetNode(); }

    static Sprite BadgeOf(int rank) { return Sprite("leaderboard/top" + std::to_string(std::clamp(rank, 1, 3))); }
    static Sprite AvatarOf(int avatar) {
        return Sprite("avatars/UI_Avatar_" + std::to_string(std::clamp(avatar, 0, 11)));
    }

private:
    void OnCreated() override;

    std::string caption_;
    int code_ = 0;
    ui::Image* bgMe_ = nullptr;
    ui::Image* imageRank123_ = nullptr;
    ui::Image* imageAvatar_ = nullptr;
    ui::Image* prize_ = nullptr;
    ui::Text* textRank_ = nullptr;
    ui::Text* textName_ = nullptr;
    ui::Text* textValue_ = nullptr;
    ui::Text* textCaption_ = nullptr;
};

/// A list of rows that reuses its rows for any number of records, and opens at a given row.
class LeaderboardList {
public:
    LeaderboardList(ui::ScrollView& view, std::string caption) : view_(&view), caption_(std::move(caption)) {}

    /// Rows beyond `count` are hidden; the rest are handed out in order.
    LeaderboardRow& Row(std::size_t index);
    void Trim(std::size_t count);
    /// Scrolls so that row `index` is at the top, as far as the list goes.
    void JumpTo(std::size_t index);
    ui::ScrollView& View() const { return *view_; }
    /// The row now shown for this code, if any.
    LeaderboardRow* RowOf(int code) const;

private:
    ui::ScrollView* view_;
    std::string caption_;
    std::vector<LeaderboardRow*> rows_;
    std::size_t shown_ = 0;
};

}  // namespace lanehop
