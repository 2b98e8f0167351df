/*
 * Keeps one process-wide flag, shared by the three free functions, which Play checks before
 * passing a preset to whichever IHaptics is current.
 */
#include "platform/haptics.h"

namespace lanehop {
namespace {

bool switchedOn = true;

}  // namespace

std::unique_ptr<IHaptics> IHaptics::MakeStandIn() {
    struct NoMotor : IHaptics {
        void Vibrate(HapticPreset) override {}
    };
    return std::make_unique<NoMotor>();
}

void Haptics::Play(HapticPreset preset) {
    if (switchedOn) IHaptics::Current().Vibrate(preset);
}

void Haptics::SetEnabled(bool enabled) { switchedOn = enabled; }
bool Haptics::IsEnabled() { return switchedOn; }

}  // namespace lanehop
