// The icons of all that the player owns or presses, from assets/art/icons.
#pragma once

#include <string>

#include "engine/ui/image.h"

namespace lanehop {

/// A sprite's name that converts to the sprite, so an icon goes wherever a picture is asked for.
struct Icon {
    // Borrowed, not owned: the text must outlive the icon and its copies, as the string literals
    // below do by lasting for the whole program. It must not be null either, since Tag() appends
    // it to a std::string.
    const char* name;

    // Not explicit, so Showcase(panel, Icon::Life) compiles without a cast. C++ allows one
    // user-defined conversion in an implicit chain, so a parameter whose type is itself built from
    // a Sprite does not take an Icon directly.
    operator Sprite() const { return Sprite(name); }
    /// The icon as a part of a text: Icon::Gold.Tag() + " 1 900".
    std::string Tag() const { return std::string("<sprite=") + name + ">"; }

    // Declared here and defined below, because Icon is still incomplete inside its own body and a
    // constexpr member of its own type needs the complete one. A new icon needs both parts: a name
    // in this list and a definition with its path.
    static const Icon Arrow, Car, Check, Chest, ChestOpen, Clock, Close, Double, Edit, Exit, Eye, Flame, Gold, GoldPile,
        Hand, Home, Infinity, Info, Life, LifeBroken, LifeUnlimited, Lock, Merge, Music, NoAds, NoNetwork, Passenger,
        Play, Plus, Privacy, Retry, Settings, Shop, Shuffle, Skull, Slot, Sort, Sound, Star, SuperVip, Trophy,
        Vibration, Video, Vip;
};

// The word inline lets many source files include these definitions without duplicate symbols at
// link time. As constexpr they are set at compile time, so the start-up code of other globals can
// already read them. The path is the name in lower case with underscores, as ChestOpen gives
// icons/chest_open.
inline constexpr Icon Icon::Arrow{"icons/arrow"};
inline constexpr Icon Icon::Car{"icons/car"};
inline constexpr Icon Icon::Check{"icons/check"};
inline constexpr Icon Icon::Chest{"icons/chest"};
inline constexpr Icon Icon::ChestOpen{"icons/chest_open"};
inline constexpr Icon Icon::Clock{"icons/clock"};
inline constexpr Icon Icon::Close{"icons/close"};
inline constexpr Icon Icon::Double{"icons/double"};
inline constexpr Icon Icon::Edit{"icons/edit"};
inline constexpr Icon Icon::Exit{"icons/exit"};
inline constexpr Icon Icon::Eye{"icons/eye"};
inline constexpr Icon Icon::Flame{"icons/flame"};
inline constexpr Icon Icon::Gold{"icons/gold"};
inline constexpr Icon Icon::GoldPile{"icons/gold_pile"};
inline constexpr Icon Icon::Hand{"icons/hand"};
inline constexpr Icon Icon::Home{"icons/home"};
inline constexpr Icon Icon::Infinity{"icons/infinity"};
inline constexpr Icon Icon::Info{"icons/info"};
inline constexpr Icon Icon::Life{"icons/life"};
inline constexpr Icon Icon::LifeBroken{"icons/life_broken"};
inline constexpr Icon Icon::LifeUnlimited{"icons/life_unlimited"};
inline constexpr Icon Icon::Lock{"icons/lock"};
inline constexpr Icon Icon::Merge{"icons/merge"};
inline constexpr Icon Icon::Music{"icons/music"};
inline constexpr Icon Icon::NoAds{"icons/no_ads"};
inline constexpr Icon Icon::NoNetwork{"icons/no_network"};
inline constexpr Icon Icon::Passenger{"icons/passenger"};
inline constexpr Icon Icon::Play{"icons/play"};
inline constexpr Icon Icon::Plus{"icons/plus"};
inline constexpr Icon Icon::Privacy{"icons/privacy"};
inline constexpr Icon Icon::Retry{"icons/retry"};
inline constexpr Icon Icon::Settings{"icons/settings"};
inline constexpr Icon Icon::Shop{"icons/shop"};
inline constexpr Icon Icon::Shuffle{"icons/shuffle"};
inline constexpr Icon Icon::Skull{"icons/skull"};
inline constexpr Icon Icon::Slot{"icons/slot"};
inline constexpr Icon Icon::Sort{"icons/sort"};
inline constexpr Icon Icon::Sound{"icons/sound"};
inline constexpr Icon Icon::Star{"icons/star"};
inline constexpr Icon Icon::SuperVip{"icons/super_vip"};
inline constexpr Icon Icon::Trophy{"icons/trophy"};
inline constexpr Icon Icon::Vibration{"icons/vibration"};
inline constexpr Icon Icon::Video{"icons/video"};
inline constexpr Icon Icon::Vip{"icons/vip"};

namespace kit {

/// A picture that keeps its shape inside a square.
inline ui::Image& Picture(Node& parent, Sprite sprite, float size) {
    // The chain ends in the image itself, so callers go on from it: Halo adds a tint, ListRow an
    // anchor and a place. `size` bounds the longer side, so a picture twice as wide as high fills
    // 96 x 48 of a 96 square.
    return ui::AddImage(parent, sprite).Size(size).KeepAspect();
}

}  // namespace kit

}  // namespace lanehop
