// One text chosen from a list: a tap opens the list, a tap on an item picks it and closes the list again.
//
//     auto& choice = ui::AddWidget<ui::Dropdown>(bar, "Version").Size(400, 110);
//     choice.Parts(list, caption, [](Node& list, const std::string& text) -> Node& { return MakeRow(list, text); });
//     choice.SetOptions({"Original", "Spring"});
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/controls/control.h"
#include "engine/ui/text.h"

namespace lanehop::ui {

class Dropdown : public Widget<Dropdown, Control> {
public:
    /// Makes the look of one item as a child of the list and gives its node, which the dropdown makes tappable.
    using ItemMaker = std::function<lanehop::Node&(lanehop::Node& list, const std::string& text)>;

    /// `list` is active exactly while the dropdown is open, and gets one item for each option as its last children.
    /// `caption` shows the chosen text.
    Dropdown& Parts(lanehop::Node& list, Text& caption, ItemMaker makeItem);

    /// Replaces the options, keeping the chosen text if it is still among them, or else choosing the first (none for
    /// an empty list). Raises nothing.
    void SetOptions(std::vector<std::string> options);
    const std::vector<std::string>& Options() const { return options_; }

    /// The chosen option's index, -1 for none.
    int Value() const { return value_; }
    /// Empty for none.
    std::string SelectedText() const;
    /// Clamped to the options. Raises OnChanged if that is a change.
    void SetValue(int index);
    void SetValueSilently(int index);

    bool IsOpen() const { return list_ && list_->IsActive(); }
    void Open();
    void Close();

    /// The new index.
    Signal<int> OnChanged;

private:
    void HandleClick() override { IsOpen() ? Close() : Open(); }
    void OnDisabled() override { Close(); }
    void Rebuild();
    void ShowCaption();

    std::vector<std::string> options_;
    int value_ = -1;
    Handle<lanehop::Node> list_;
    std::vector<Handle<lanehop::Node>> items_;
    Handle<Text> caption_;
    ItemMaker makeItem_;
};

}  // namespace lanehop::ui
