// The strip under the play popup that shows one running competitive event, to players who have removed the ads.
#pragma once

#include <typeindex>

#include "engine/base/ordered_map.h"
#include "engine/scene/pool.h"
#include "engine/ui/element.h"

namespace lanehop {

/// Implemented by an event's wrapper.
class IBannerPopupPlay {
public:
    virtual ~IBannerPopupPlay() = default;
    virtual bool IsBannerUnlock() const { return false; }
};

class BannerPopupPlayManager : public ui::Widget<BannerPopupPlayManager> {
public:
    /// Each event's wrapper type and its banner, in order of preference. The app fills it.
    static OrderedMap<std::type_index, Prefab>& Bubbles();

    /// Whether a banner is now visible. Only the first registered event is considered.
    bool OnShow();
    void OnHide();

private:
    OrderedMap<std::type_index, Node*> banners_;
};

}  // namespace lanehop
