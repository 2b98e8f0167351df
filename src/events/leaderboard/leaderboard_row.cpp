/*
 * Builds ranked rows and hands them out from a list that grows on demand, so a refill reuses
 * existing row nodes. A caller takes rows from Row by index, fills each with UpdateContent, then
 * calls Trim with the record count. JumpTo comes last, because its scroll maths reads the shown_
 * count that Trim settles.
 */
#include "events/leaderboard/leaderboard_row.h"

#include <algorithm>

#include "player/records/record_bases.h"

namespace lanehop {
namespace {

constexpr Color kPlayerRow = Rgb(0xFFE9A8);
constexpr float kSpacing = 14;

}  // namespace

LeaderboardRow& LeaderboardRow::AddTo(Node& parent, std::string caption) {
    return ui::AddNode(parent, "LeaderboardRow").Size(kSize).Add<LeaderboardRow>(std::move(caption));
}

void LeaderboardRow::OnCreated() {
    ui::Node& node = static_cast<ui::Node&>(GetNode());
    const float unit = kSize.y;
    bgMe_ = &ui::AddImage(node, "kit/row").Stretch();
    imageRank123_ = &kit::Picture(node, BadgeOf(1), unit * 0.86f).Anchor(ui::Left).At(unit * 0.58f, 0);
    // Shares its spot with the badge picture above, so SetRank123 must keep exactly one of the two
    // active.
    textRank_ = &kit::Label(node, "", unit * 0.34f).Anchor(ui::Left).At(unit * 0.58f, 0);
    textRank_->Size(unit * 0.9f, unit * 0.5f);
    ui::Image& frame = kit::Picture(node, Sprite("avatars/frame"), unit * 0.8f).Anchor(ui::Left).At(unit * 1.55f, 0);
    imageAvatar_ = &kit::Picture(frame.GetNode(), AvatarOf(0), unit * 0.66f);
    textName_ = &kit::Caption(node, "", unit * 0.34f).Literal().Anchor(ui::Left).Pivot(ui::Left).At(unit * 2.1f, 0);
    // With a unit of 128 the name box starts at 268.8 and is 900 - 588.8 = 311.2 wide, so it ends
    // at 580 and leaves the right side to the prize and the number.
    textName_->Size(kSize.x - unit * 4.6f, unit * 0.5f).Align(ui::Left);
    textCaption_ = &kit::Caption(node, caption_, unit * 0.24f).Anchor(ui::Right).At(-unit * 0.85f, unit * 0.22f);
    textCaption_->Size(unit * 1.5f, unit * 0.3f);
    textValue_ = &kit::Label(node, "0", unit * 0.36f).Anchor(ui::Right).At(-unit * 0.85f, -unit * 0.12f);
    textValue_->Size(unit * 1.5f, unit * 0.45f);
    prize_ = &kit::Picture(node, Icon::Shuffle, unit * 0.6f).Anchor(ui::Right).At(-unit * 2.05f, 0);
    prize_->GetNode().SetActive(false);
}

void LeaderboardRow::UpdateContent(int code, int rank, int value, int avatar, const std::string& name) {
    code_ = code;
    const bool mine = code == CurrentUserCode();
    textRank_->SetText(std::to_string(rank));
    textName_->SetText(name);
    textValue_->SetText(std::to_string(value));
    imageAvatar_->SetSprite(AvatarOf(avatar));
    bgMe_->Tint(mine ? kPlayerRow : kWhite);
    textCaption_->SetColor(mine ? kMine : kOthers);
    SetRank123(rank);
}

void LeaderboardRow::ShowPrize(bool shown) { prize_->GetNode().SetActive(shown); }

void LeaderboardRow::SetRank123(int rank) {
    // Ranks 1 to 3 show the badge; 0, a negative rank or 4 and up fall back to the number.
    const bool badge = rank >= 1 && rank < 4;
    imageRank123_->GetNode().SetActive(badge);
    textRank_->GetNode().SetActive(!badge);
    if (badge) imageRank123_->SetSprite(BadgeOf(rank));
}

LeaderboardRow& LeaderboardList::Row(std::size_t index) {
    while (rows_.size() <= index) rows_.push_back(&LeaderboardRow::AddTo(view_->Content(), caption_));
    rows_[index]->GetNode().SetActive(true);
    // Only ever raises the count; Trim is what lowers it after a shorter refill.
    shown_ = std::max(shown_, index + 1);
    return *rows_[index];
}

void LeaderboardList::Trim(std::size_t count) {
    for (std::size_t i = count; i < rows_.size(); ++i) rows_[i]->GetNode().SetActive(false);
    shown_ = std::min(count, rows_.size());
}

void LeaderboardList::JumpTo(std::size_t index) {
    const float step = LeaderboardRow::kSize.y + kSpacing;
    const float content = step * static_cast<float>(shown_),
                window = static_cast<ui::Node&>(view_->GetNode()).GetSize().y;
    // The early return also keeps the division below from meeting a zero or negative range.
    if (index == 0 || content <= window) return view_->ScrollToTop();
    // Rows and gaps are even, so a row's offset is its share of what the list can move.
    const float share = std::min(1.f, step * static_cast<float>(index) / (content - window));
    // Position 1 is the top. With a step of 142, 20 rows and a window of 1000, row 5 gives 710 /
    // 1840 = 0.39, so the position is 0.61; row 15 passes the range and is held at 0, the bottom.
    view_->SetNormalizedPosition({0, 1 - share});
}

LeaderboardRow* LeaderboardList::RowOf(int code) const {
    // Stops at shown_ because rows hidden by Trim keep the code of their last record.
    for (std::size_t i = 0; i < shown_ && i < rows_.size(); ++i)
        if (rows_[i]->Code() == code) return rows_[i];
    return nullptr;
}

}  // namespace lanehop
