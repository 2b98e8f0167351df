/*
 * Shows an editable list of colour rules and paints the board's records with them. The rules live
 * in rules_; each handler passes the typed text or the click there first, then redraws what
 * changed. rowViews_ runs parallel to the rules, so a row's index is its rule's index, and
 * MatchRows and ShowColors add or remove views at the end to keep it so. Load replaces the rules
 * and rebuilds every row.
 */
#include "editor/rules/color_rule_panel.h"

#include "editor/groups/bus_group_rows.h"
#include "engine/ui/ui.h"
#include "toolkit/kit/kit.h"

namespace lanehop {
namespace {

constexpr float kWidth = 800;
constexpr float kButtonSide = 110;
constexpr int kButtonsPerLine = 5;
constexpr float kFieldWidth = 150;
constexpr float kFieldHeight = 110;
constexpr Color kFieldColor = Rgb(0x5A3A22);

ui::TextInput& Field(lanehop::Node& parent, std::string name, std::string_view text) {
    ui::Image& well = ui::AddImage(parent, Sprite("kit/well")).Size(kFieldWidth, kFieldHeight);
    ui::TextInput& input = ui::AddTextInput(well, std::move(name)).Accepting(ui::TextInput::Accept::Integer).Limit(4);
    input.Stretch({16, 8, 16, 8});
    input.Label().Tint(kFieldColor);
    input.SetTextSilently(text);
    return input;
}

/// A caption and what it labels, side by side.
ui::Layout& Labelled(lanehop::Node& parent, std::string caption) {
    ui::Layout& pair = ui::AddRow(parent, 12);
    kit::Caption(pair, std::move(caption), 38).FitWidth(260);
    return pair;
}

}  // namespace

void ColorRulePanel::OnCreated() {
    Widget::OnCreated();
    ui::Layout& column = GetNode().Add<ui::Layout>(ui::Layout::Kind::Column, Vec2(24));
    // The height follows the content, while the width is set to kWidth on the next line.
    column.FitContent(false, true);
    GetNode().SetWidth(kWidth);

    ui::Layout& top = ui::AddRow(GetNode(), 40);
    ui::Layout& count = Labelled(top, "Rules");
    // The caption is looked up as a text among the pair's children, so this comes before the field
    // adds texts of its own.
    count.GetNode().GetInChildren<ui::Text>()->Tint(kit::kCream);  // on the editor's navy, unlike the rules' cards
    ruleCount_ = &Field(count, "RuleCount", "0");
    ruleCount_->OnChanged.Add(Bind(&ColorRulePanel::OnChangedRuleSize));
    kit::Button(top, "Paint", kit::Green, Bind([this] { Paint(); })).Size(280, 130);

    rows_ = &ui::AddColumn(GetNode(), 20);
    rows_->GetNode().SetName("Rules");
}

void ColorRulePanel::Load(ColorRulesData rules) {
    rules_.Load(std::move(rules));
    // Set silently, so that showing the loaded count is not handled as a count typed by the user.
    ruleCount_->SetTextSilently(std::to_string(rules_.Rules().size()));
    // All rows go, even when the new rules are as many as the old: MatchRows compares counts
    // alone, so with three rules before and three after it would keep rows showing the old values.
    for (Row& row : rowViews_)
        if (row.node) row.node->Destroy();
    rowViews_.clear();
    MatchRows();
}

void ColorRulePanel::OnChangedRuleSize(const std::string& text) {
    // When rules_ returns false, the rows stay as they are.
    if (rules_.OnChangedRuleSize(text)) MatchRows();
}

void ColorRulePanel::OnChangedColorSize(int rule, const std::string& text) {
    if (rules_.OnChangedColorSize(rule, text)) ShowColors(rule);
}

void ColorRulePanel::OnChangedMinimumProgressPercent(int rule, const std::string& text) {
    // No redraw is needed, as the field already shows what was typed.
    rules_.OnChangedMinimumProgressPercent(rule, text);
}

void ColorRulePanel::OnChangeColor(int rule, int element) {
    rules_.OnChangeColor(rule, element);
    ShowColors(rule);
}

int ColorRulePanel::Paint(Rng& random) {
    // Without a source of records nothing is painted and onPainted is not called.
    if (!boardRecords) return 0;
    const std::vector<Data_Bus*> records = boardRecords();
    const int painted = rules_.Paint(records, random);
    // Called after painting with the same list, even when the painted count is 0.
    if (onPainted) onPainted(records);
    return painted;
}

void ColorRulePanel::MatchRows() {
    const int rules = static_cast<int>(rules_.Rules().size());
    // Rows leave from the end, so those that stay keep the index their callbacks captured. Going
    // from 5 rules to 3 drops rows 4 and 3; going from 2 to 4 makes rows 2 and 3.
    while (static_cast<int>(rowViews_.size()) > rules) {
        if (rowViews_.back().node) {
            rowViews_.back().node->SetActive(false);
            rowViews_.back().node->Destroy();
        }
        rowViews_.pop_back();
    }
    for (int rule = static_cast<int>(rowViews_.size()); rule < rules; ++rule) MakeRow(rule);
}

// The rule must equal rowViews_.size() on entry, because the new row is appended and later found
// by that index. Node names count from 1, so rule 0 is "Rule 1".
void ColorRulePanel::MakeRow(int rule) {
    const ColorRuleData& data = rules_.Rules()[rule];
    ui::Image& card = ui::AddImage(*rows_, Sprite("kit/row")).Size(kWidth, 0);
    card.GetNode().SetName(fmt::format("Rule {}", rule + 1));
    ui::Layout& inside = card.GetNode().Add<ui::Layout>(ui::Layout::Kind::Column, Vec2(16));
    inside.Padding(ui::Margins(24, 20)).FitContent(false, true);

    ui::Layout& fields = ui::AddRow(card, 40);
    ui::TextInput& colours = Field(Labelled(fields, "Colours"), "ColorCount", std::to_string(data.colors.size()));
    ui::TextInput& progress =
        Field(Labelled(fields, "From %"), "MinimumProgress", std::to_string(data.minimumProgressPercent));
    // Connected after Field has put in the starting texts, and with the index captured by value,
    // since the callback outlives this call.
    colours.OnChanged.Add(Bind([this, rule](const std::string& text) { OnChangedColorSize(rule, text); }));
    progress.OnChanged.Add(
        Bind([this, rule](const std::string& text) { OnChangedMinimumProgressPercent(rule, text); }));
    ui::Layout& buttons = ui::AddGrid(card, kButtonsPerLine, Vec2(10));

    // Stored before ShowColors, which finds the button grid through rowViews_.
    rowViews_.push_back({&card.GetNode(), &colours, &progress, &buttons});
    ShowColors(rule);
}

void ColorRulePanel::ShowColors(int rule) {
    if (rule < 0 || rule >= static_cast<int>(rowViews_.size()) || !rowViews_[rule].buttons) return;
    lanehop::Node& buttons = *rowViews_[rule].buttons;
    const std::vector<int>& colors = rules_.Rules()[rule].colors;
    // Buttons switched off are on their way out at the frame's end.
    const auto shownButtons = [&] {
        std::vector<lanehop::Node*> shown = buttons.Children();
        std::erase_if(shown, [](const lanehop::Node* button) { return !button->IsActive(); });
        return shown;
    };
    const std::vector<lanehop::Node*> shown = shownButtons();
    // With 5 buttons and 3 colours, buttons 3 and 4 go here and the next loop adds none; with 2
    // buttons and 4 colours, this loop is skipped and the next adds 2 and 3.
    for (std::size_t i = colors.size(); i < shown.size(); ++i) {
        shown[i]->SetActive(false);
        shown[i]->Destroy();
    }
    for (std::size_t i = shown.size(); i < colors.size(); ++i) {
        ui::Button& button = ui::AddButton(buttons, fmt::format("Color {}.{}", rule + 1, i + 1),
                                           Bind([this, rule, i] { OnChangeColor(rule, static_cast<int>(i)); }));
        button.Size(kButtonSide);
        ui::AddImage(button, Sprite("kit/circle")).Tint(Rgb(0x1E2233, 0.85f)).Stretch();
        ui::AddImage(button, Sprite("kit/circle")).Stretch(8).GetNode().SetName("Swatch");
        ui::AddImage(button, Sprite("kit/circle")).Tint(Color(1, 1, 1, 0.35f)).Dock(ui::Top).Size(56, 26).At(0, -18);
    }
    // Listed again because the loops above may have changed the buttons. There is now one per
    // colour, in order, and all are tinted, since a kept button's colour may have changed too.
    const std::vector<lanehop::Node*> now = shownButtons();
    for (std::size_t i = 0; i < colors.size(); ++i)
        now[i]->Find("Swatch")->Get<ui::Image>()->SetColor(DisplayColor(colors[i]));
}

ColorRulePanel& AddColorRulePanel(lanehop::Node& parent) {
    return ui::AddWidget<ColorRulePanel>(parent, "ColorRuleEditor");
}

}  // namespace lanehop
