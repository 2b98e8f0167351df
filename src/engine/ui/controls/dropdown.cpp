/*
 * Keeps the options, the chosen index, the caption and the item nodes in step. Parts and
 * SetOptions may come in either order, since each rebuilds the items and caption from what is
 * there so far. A tap on an item sets the value, then closes the list.
 */
#include "engine/ui/controls/dropdown.h"

#include "engine/ui/controls/button.h"

namespace lanehop::ui {

Dropdown& Dropdown::Parts(lanehop::Node& list, Text& caption, ItemMaker makeItem) {
    list_ = list;
    caption_ = caption;
    makeItem_ = std::move(makeItem);
    list.SetActive(false);
    Rebuild();
    ShowCaption();
    return *this;
}

void Dropdown::SetOptions(std::vector<std::string> options) {
    // Read before the options are replaced, because value_ indexes the old ones.
    const std::string chosen = SelectedText();
    options_ = std::move(options);
    const auto kept = std::ranges::find(options_, chosen);
    // With C chosen, new options A, C give 1, while A, B fall back to 0.
    value_ = options_.empty() ? -1 : kept != options_.end() ? static_cast<int>(kept - options_.begin()) : 0;
    Rebuild();
    ShowCaption();
}

std::string Dropdown::SelectedText() const { return value_ >= 0 ? options_[value_] : std::string(); }

void Dropdown::SetValue(int index) {
    const int before = value_;
    SetValueSilently(index);
    if (value_ != before) OnChanged(value_);
}

void Dropdown::SetValueSilently(int index) {
    // The empty case comes first, since a clamp needs an upper bound no lower than 0.
    value_ = options_.empty() ? -1 : std::clamp(index, 0, static_cast<int>(options_.size()) - 1);
    ShowCaption();
}

void Dropdown::Open() {
    if (list_ && !options_.empty()) list_->SetActive(true);
}

void Dropdown::Close() {
    if (list_) list_->SetActive(false);
}

void Dropdown::Rebuild() {
    if (!list_ || !makeItem_) return;
    for (const Handle<lanehop::Node>& item : items_) {
        if (!item) continue;
        item->SetActive(false);  // it goes at the frame's end
        item->Destroy();
    }
    items_.clear();
    for (int index = 0; index < std::ssize(options_); ++index) {
        lanehop::Node& item = makeItem_(*list_, options_[index]);
        // The captured index stays right because new options replace every item.
        item.Add<Button>(Bind([this, index] {
            SetValue(index);
            Close();
        }));
        items_.emplace_back(item);
    }
}

void Dropdown::ShowCaption() {
    if (caption_) caption_->SetText(SelectedText());
}

}  // namespace lanehop::ui
