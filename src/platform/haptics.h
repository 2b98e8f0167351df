// The short vibrations that go with bumps, boarding and wins.
#pragma once

#include "platform/service.h"

namespace lanehop {

enum class HapticPreset { LightImpact, SoftImpact, Success };

class IHaptics : public Service<IHaptics> {
public:
    /// A desktop has no motor, so nothing is felt.
    static std::unique_ptr<IHaptics> MakeStandIn();

    virtual void Vibrate(HapticPreset preset) = 0;
};

namespace Haptics {

/// Does nothing while haptics are switched off.
void Play(HapticPreset preset);
/// On at first; the player's vibration setting drives it.
void SetEnabled(bool enabled);
bool IsEnabled();

}  // namespace Haptics

}  // namespace lanehop
