/*
 * Edits a line as decoded characters with a caret between them, and shows it through a label that
 * holds the encoded text. Typing and setting text both pass through Insert, which filters each
 * character, and then Commit, which updates the label and announces a real change. One shared
 * owner handle says which input has the keyboard, so at most one has it.
 */
#include "engine/ui/controls/text_input.h"

#include "engine/base/immortal.h"
#include "engine/base/time.h"
#include "engine/render/font.h"

namespace lanehop::ui {
namespace {

constexpr Margins kTextMargins{28, 8};
constexpr Color kTextColor = Rgb(0x5A3A22);
constexpr float kPlaceholderAlpha = 0.45f;
constexpr float kCaretWidth = 4;
constexpr double kBlinkSeconds = 1;
constexpr char32_t kMalformed = 0xFFFD;

struct Keyboard {
    Handle<TextInput> owner;
};

}  // namespace

void TextInput::OnCreated() {
    Element::OnCreated();
    const auto addLabel = [this](std::string name) {
        return &AddText(*this, {}).Named(std::move(name)).Stretch(kTextMargins).Align(Left).Tint(kTextColor).Literal();
    };
    placeholder_ = addLabel("Placeholder");
    placeholder_->SetAlpha(kPlaceholderAlpha);
    label_ = addLabel("Label");
    caretImage_ = &AddImage(*label_, Sprite()).Named("Caret").Shown(false);
}

TextInput& TextInput::Limit(int characters) {
    limit_ = characters;
    return *this;
}

TextInput& TextInput::Accepting(Accept accept) {
    accept_ = accept;
    return *this;
}

void TextInput::SetText(std::string_view text) {
    Replace(text);
    Commit(true);
}

void TextInput::SetTextSilently(std::string_view text) {
    Replace(text);
    Commit(false);
}

void TextInput::Type(std::string_view text) {
    Insert(text);
    Commit(true);
}

void TextInput::Press(Key key) {
    if (key == Key::Enter) {
        // Focus goes first, so OnEndEdit is raised before OnSubmit.
        Unfocus();
        return OnSubmit(GetText());
    }
    // The caret steps back before erasing: in "abc" with the caret at 2, it moves to 1 and "b"
    // goes. The caret must stay between 0 and the length, since erasing beyond the end throws.
    if (key == Key::Backspace && caret_ > 0) characters_.erase(--caret_, 1);
    if (key == Key::Delete) characters_.erase(caret_, 1);
    if (key == Key::Left && caret_ > 0) --caret_;
    if (key == Key::Right && caret_ < characters_.size()) ++caret_;
    if (key == Key::Home) caret_ = 0;
    if (key == Key::End) caret_ = characters_.size();
    // Caret moves commit too, which restarts the blink; the text is unchanged, so no signal
    // follows.
    Commit(true);
}

void TextInput::Replace(std::string_view text) {
    characters_.clear();
    caret_ = 0;
    Insert(text);
}

void TextInput::Insert(std::string_view text) {
    // A refused character is skipped and the rest still tried: with a limit of 3 and integers
    // only, "12a45" becomes "124".
    for (char32_t character : Font::Decode(text))
        if ((limit_ <= 0 || CharacterCount() < limit_) && Accepts(character))
            characters_.insert(caret_++, 1, character);
}

bool TextInput::Accepts(char32_t character) const {
    if (character < ' ' || (character >= 0x7F && character < 0xA0) || character == kMalformed) return false;
    if (accept_ == Accept::Anything) return true;
    // Nothing may go in front of a minus sign. With the two checks below, "-1.5.2" typed as a
    // decimal becomes "-1.52".
    if (caret_ == 0 && characters_.starts_with('-')) return false;
    if (character == '-') return caret_ == 0;
    if (character == '.') return accept_ == Accept::Decimal && characters_.find('.') == characters_.npos;
    return character >= '0' && character <= '9';
}

void TextInput::Commit(bool announce) {
    caretMovedAt_ = Time::RealNow();
    const std::string text = Font::Encode(characters_);
    // The label still holds the text as last committed, so this comparison detects a change.
    if (text == GetText()) return;
    label_->SetText(text);
    placeholder_->Shown(text.empty());
    if (announce) OnChanged(text);
}

TextInput* TextInput::Focused() { return Immortal<Keyboard>().owner.Get(); }

void TextInput::Focus() {
    if (IsFocused() || !IsLive()) return;
    if (TextInput* other = Focused()) other->Unfocus();
    Immortal<Keyboard>().owner = this;
    caretImage_->Shown(true);
    // Puts the caret after the last character and starts its blink lit.
    Press(Key::End);
}

void TextInput::Unfocus() {
    if (!IsFocused()) return;
    // Cleared before the signal, so a handler that calls Unfocus again does nothing.
    Immortal<Keyboard>().owner = nullptr;
    caretImage_->Shown(false);
    OnEndEdit(GetText());
}

void TextInput::OnLateUpdate() {
    if (!IsFocused()) return;
    const Rect line = label_->DrawnRect();
    const float size = label_->DrawnFontSize();
    const float x = line.min.x + Font::Width(Font::Encode(characters_.substr(0, caret_))) * size;
    // Lit for the first half of each period since the caret last moved: on at 0.3 seconds, off at
    // 0.7, on again at 1.2.
    const bool lit = std::fmod(Time::RealNow() - caretMovedAt_, kBlinkSeconds) < kBlinkSeconds / 2;
    caretImage_->Size(kCaretWidth, size).Tint(label_->GetColor().WithAlpha(lit ? 1 : 0));
    caretImage_->GetNode().SetLocalPosition({x + kCaretWidth / 2, line.Center().y, 0});
}

TextInput& AddTextInput(lanehop::Node& parent, std::string name, std::string placeholder) {
    TextInput& input = AddWidget<TextInput>(parent, std::move(name));
    input.Placeholder().SetText(std::move(placeholder));
    return input;
}

}  // namespace lanehop::ui
