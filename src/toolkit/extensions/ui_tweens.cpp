/*
 * Wraps interface properties as tweens, each made of a way to read or start the value, a way to
 * write it, and a target.
 */
#include "toolkit/extensions/ui_tweens.h"

#include "toolkit/context/context_extension.h"
#include "toolkit/extensions/scroll_view_focus.h"

namespace lanehop::inline KivVesparToolkit {

Tween DOTextInt(ui::Text& text, int initialValue, int finalValue, float seconds, Callback<std::string(int)> convertor) {
    // The text is held by reference, the convertor by copy.
    return Tween::Value(text, initialValue, finalValue, seconds,
                        [&text, convertor](int value) { text.SetText(convertor(value)); });
}

Tween DOTextInt(ui::Text& text, int initialValue, int finalValue, float seconds) {
    return DOTextInt(text, initialValue, finalValue, seconds,
                     [](int value) { return ContextExtension::FormatNumber(value); });
}

Tween DoWidth(ui::Image& image, float target, float seconds) {
    ui::Node& node = image;
    return Tween::Property(
        image, [&node] { return node.Width(); }, [&node](float width) { node.SetWidth(width); }, target, seconds);
}

Tween DoWidthHeight(ui::Image& image, float target, float seconds) {
    ui::Node& node = image;
    // Only the width is read as the starting value, so the image's height has no part in where the
    // tween begins.
    return Tween::Property(
        image, [&node] { return node.Width(); }, [&node](float side) { node.Size(side); }, target, seconds);
}

Tween DoSnapTo(ui::ScrollView& scrollView, const ui::Node& target, float seconds) {
    return Tween::Property(
        scrollView, [&scrollView] { return scrollView.NormalizedPosition().y; },
        [&scrollView](float y) {
            // x is read afresh at each write, so sideways scrolling can go on during the tween.
            scrollView.SetNormalizedPosition({scrollView.NormalizedPosition().x, y});
        },
        CalculateFocusedScrollPosition(scrollView, target).y, seconds);
}

}  // namespace lanehop::inline KivVesparToolkit
