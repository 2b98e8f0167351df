// Drives a counter's number. First change the value, then choose how to show it:
//
//     auto& view = kit::Counter(bar, "Gold", Icon::Gold);
//     auto& gold = view.GetNode().Add<UIResource>(*view.icon, *view.text, SoundName(SoundKey::Coin));
//     gold.MoreValue(50).DoCollectAnim(chest.Position(), 1);
#pragma once

#include <string>

#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "toolkit/context/context_extension.h"

namespace lanehop::inline KivVesparToolkit {

class UIResource : public ui::Widget<UIResource> {
public:
    UIResource(ui::Image& icon, ui::Text& text, std::string sound = {})
        : iconResource(&icon), textResource(&text), keySFX(std::move(sound)) {}

    // These leave the text as it is.
    UIResource& MoreValue(int more);
    UIResource& ReplaceValue(int newValue);
    UIResource& MultiValue(float coEff);

    void DoImmediately();
    /// Counts to the value; `callback` runs half a second after that.
    void DoAnim(float timeDuration, Action callback = {});
    /// Swells while it counts to this number over `durationDOText`; `callback` runs when it is there.
    void DoAnimForceValue(int forceValue, Action callback = {});
    /// Flies that node into the icon, runs `callback`, and counts up.
    void DoCollectAnim(Node& reward, Action callback = {});
    /// Flies `delta` icons in, one at least. The first starts the count, at whose end `callback` runs.
    virtual void DoCollectAnim(Vec3 start, float scaleIcon, Action callback = {});

    void PlaySFX();
    /// Only if its node has a ui::Group.
    void DoFade(float endValue, float delay = 0);
    /// Stays where it is on the screen.
    void SetParent(Node& parent) { GetNode().SetParent(parent); }

    ui::Image* iconResource = nullptr;
    ui::Text* textResource = nullptr;
    /// Played as each icon arrives; may be empty.
    std::string keySFX;
    Callback<std::string(int)> FormatNumber = &ContextExtension::FormatNumber;

    /// The value it should show, and the one it shows or is counting to.
    int currentAmount = 0, cacheAmount = 0;
    /// The number of icons for the last change, at most 10.
    int delta = 0;
    float durationDOText = 0.3f;

protected:
    /// For a subclass that builds its own icon and text.
    UIResource() = default;

private:
    Tween Count(int from, int to, float seconds);

    int countsBegun_ = 0;
};

}  // namespace lanehop::inline KivVesparToolkit
