// One mood bubble. It pops up over its owner, pulls its face, and goes back to its pool.
#pragma once

#include <string>
#include <string_view>

#include "core/board/blocking.h"
#include "engine/tween/tween.h"

namespace lanehop {

class Animator;
class Manager_Emoji;
class SpriteRenderer;

enum class Mood { Angry, Love, Sad, Smile, Yawn, Sad2 };

class Behavior_Emoji : public Behavior_Base {
public:
    Behavior_Emoji& SetOwner(Behavior_Base& owner);
    Behavior_Emoji& SetManager(Manager_Emoji& manager);
    /// Shows it, listed with its manager under the tag.
    Behavior_Emoji& Tween(Mood mood, std::string tagID);
    /// Removes it at once.
    void ForceStopEmoji();

    Handle<Behavior_Base> Owner;
    std::string TagID;

protected:
    void OnCreated() override;
    void OnDisabled() override;

private:
    void Withdraw();

    Handle<Manager_Emoji> manager_;
    SpriteRenderer* face_ = nullptr;
    Animator* anim_ = nullptr;
    lanehop::Tween emojiSequence_;
};

}  // namespace lanehop
