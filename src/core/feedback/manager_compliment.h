// Combos: vehicles that fill in quick succession earn ever grander compliments, against a draining timer.
#pragma once

#include <array>

#include "core/game/manager.h"
#include "engine/render/sprite.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace lanehop {

class Behavior_Bus;
class ComboPanel;

class Manager_Compliment : public Component, public IManager {
public:
    /// How much of the player's total score and weight is kept at each win.
    static constexpr float COMPLIMENT_COEFFICIENT = 0.995f;

    struct ComplimentData {
        float DurationTime;  ///< Seconds on the timer while this tier is being earned.
        int CarNeeded;       ///< Full vehicles to earn it.
        int Score;
        const char* picture;
    };
    static constexpr std::array<ComplimentData, 7> kTiers{{{6.0f, 2, 10, "feedback/compliments/good"},
                                                           {5.5f, 2, 20, "feedback/compliments/nice"},
                                                           {5.0f, 3, 35, "feedback/compliments/great"},
                                                           {4.5f, 3, 50, "feedback/compliments/super"},
                                                           {4.0f, 4, 65, "feedback/compliments/amazing"},
                                                           {3.5f, 4, 80, "feedback/compliments/perfect"},
                                                           {3.0f, 5, 100, "feedback/compliments/legend"}}};

    void Initialized() override;
    void CallbackGetCarFull(Behavior_Bus& bus);

    /// Ends the running combo.
    void RevokeCompliment();
    /// Hold the timer and let it go on. Every booster button binds these to the start and end of its use.
    void PauseRevokeCompliment();
    void ResumeRevokeCompliment();

    /// The highest tier earned in this level; -1 for none.
    int MaxLevel() const { return maxLevel_; }
    int MaxScore() const;
    /// That tier's picture, three times as wide as high; empty for none.
    Sprite MaxStickerSprite() const;
    /// Vehicles in the running combo.
    int ComboCount() const { return currentComboCount_; }

    /// A compliment has just sounded, so the move cycle skips one leaving sound and clears this.
    bool IsComplimentSFX = false;

private:
    void Compliment();
    void Drain(float seconds, float fillAmount);

    Handle<ComboPanel> panel_;
    Tween drain_;
    int maxLevel_ = -1;
    int currentLevelIndex_ = 0;
    int currentCarCount_ = 0;
    int currentComboCount_ = 0;
};

}  // namespace lanehop
