// The paint panel of the editor: a row for each colour rule, with its number of colours, its least progress and a
// button for each of its colours, above the button that paints the board by the rules.
#pragma once

#include <vector>

#include "editor/rules/color_rules.h"
#include "engine/base/callback.h"
#include "engine/ui/element.h"

namespace lanehop::ui {
class Layout;
class TextInput;
}  // namespace lanehop::ui

namespace lanehop {

class ColorRulePanel : public ui::Widget<ColorRulePanel> {
public:
    /// The board's vehicle records, in board order. The screen that holds the panel supplies them.
    Callback<std::vector<Data_Bus*>()> boardRecords;
    /// Told after a paint, so that the vehicles and their elements in the group rows show their new colours.
    Callback<void(const std::vector<Data_Bus*>&)> onPainted;

    const ColorRuleEditor& Rules() const { return rules_; }
    /// Shows rules that were read.
    void Load(ColorRulesData rules);

    /// The three inputs and the colour buttons, as their controls call them.
    void OnChangedRuleSize(const std::string& text);
    void OnChangedColorSize(int rule, const std::string& text);
    void OnChangedMinimumProgressPercent(int rule, const std::string& text);
    void OnChangeColor(int rule, int element);
    /// Recolours the board's records by the rules. Gives the number recoloured.
    int Paint(Rng& random = Random());

private:
    struct Row {
        Handle<ui::Node> node;
        Handle<ui::TextInput> colours, progress;
        Handle<ui::Layout> buttons;
    };

    void OnCreated() override;
    /// Adds and removes rows from the last until they match the rules.
    void MatchRows();
    void MakeRow(int rule);
    void ShowColors(int rule);

    ColorRuleEditor rules_;
    Handle<ui::TextInput> ruleCount_;
    Handle<ui::Layout> rows_;
    std::vector<Row> rowViews_;
};

/// A new panel, 800 wide, as high as its rows.
ColorRulePanel& AddColorRulePanel(lanehop::Node& parent);

}  // namespace lanehop
