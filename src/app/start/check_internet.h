// Past the first levels, keeps the no-connection notice up for as long as the device has no network.
#pragma once

#include "toolkit/context/singleton.h"

namespace lanehop {

class CheckInternet : public PersistentSingleton<CheckInternet> {
    static constexpr double kInterval = 2.5;

    void OnUpdate() override;

    double timeToCheck_ = kInterval;
};

}  // namespace lanehop
