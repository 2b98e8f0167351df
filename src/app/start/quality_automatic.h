// Trades drawing quality for frame rate, for the whole run.
#pragma once

#include "toolkit/context/singleton.h"

namespace lanehop {

class QualityAutomatic : public PersistentSingleton<QualityAutomatic> {
    void OnInstanceCreated() override;
    void OnUpdate() override;
    void Decide();

    float fps_ = 0;
    float windowFrames_ = 0, windowSeconds_ = 0;
    float sinceDecision_ = 0;
    float smoothSeconds_ = 0;  // for which the rate has stayed high
};

}  // namespace lanehop
