// One line that the player types. A tap gives it the keyboard; Enter or a tap elsewhere takes that away.
#pragma once

#include <string>
#include <string_view>

#include "engine/input/input.h"
#include "engine/ui/controls/control.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace lanehop::ui {

class TextInput : public Widget<TextInput, Control> {
public:
    enum class Accept { Anything, Integer, Decimal };

    /// The two labels, to be styled. The placeholder shows while nothing is typed.
    Text& Label() const { return *label_; }
    Text& Placeholder() const { return *placeholder_; }

    /// In characters, not bytes; 0 is no limit.
    TextInput& Limit(int characters);
    TextInput& Accepting(Accept accept);

    /// Always valid UTF-8, without control characters.
    const std::string& GetText() const { return label_->GetText(); }
    int CharacterCount() const { return static_cast<int>(characters_.size()); }
    /// Filtered and cut as if typed. Raises OnChanged if that is a change.
    void SetText(std::string_view text);
    void SetTextSilently(std::string_view text);

    void Focus();
    void Unfocus();
    bool IsFocused() const { return Focused() == this; }
    /// The one that has the keyboard, or null.
    static TextInput* Focused();

    /// What the keyboard does to it.
    void Type(std::string_view text);
    void Press(Key key);

    Signal<const std::string&> OnChanged;
    /// Enter was pressed.
    Signal<const std::string&> OnSubmit;
    /// It lost the keyboard, by Enter or otherwise.
    Signal<const std::string&> OnEndEdit;

private:
    void OnCreated() override;
    void OnDisabled() override { Unfocus(); }
    void HandleClick() override { Focus(); }
    void OnLateUpdate() override;

    void Replace(std::string_view text);
    void Insert(std::string_view text);
    bool Accepts(char32_t character) const;
    /// Shows what has been edited.
    void Commit(bool announce);

    Text* label_ = nullptr;
    Text* placeholder_ = nullptr;
    Image* caretImage_ = nullptr;
    std::u32string characters_;
    std::size_t caret_ = 0;
    double caretMovedAt_ = 0;
    int limit_ = 0;
    Accept accept_ = Accept::Anything;
};

TextInput& AddTextInput(lanehop::Node& parent, std::string name, std::string placeholder = {});

}  // namespace lanehop::ui
