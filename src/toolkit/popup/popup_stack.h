// Which popups a scene has made, which are showing, and which comes back next.
#pragma once

#include <algorithm>
#include <optional>
#include <typeindex>
#include <vector>

#include "engine/base/ordered_map.h"
#include "toolkit/popup/popup.h"

namespace lanehop::inline KivVesparToolkit {

/// PopupUIManager is one; only it changes the lists.
class PopupStack {
public:
    /// True in the midst of opening or closing a popup, when other shows and backs are dropped.
    static inline bool IsWaiting = false;

    /// All that were made in this scene, showing or not.
    const OrderedMap<std::type_index, Popup*>& Popups() const { return popups_; }
    /// Bottom first.
    const std::vector<std::type_index>& StackPopupShowing() const { return showing_; }
    bool IsShowing(std::type_index type) const { return std::ranges::count(showing_, type) > 0; }
    int AmountPopupShowing() const { return static_cast<int>(showing_.size()); }
    int AmountPopupNext() const { return next_ ? 1 : 0; }

    /// The one on top, if any.
    std::optional<std::type_index> CurrentPopupType() const {
        return showing_.empty() ? std::nullopt : std::optional(showing_.back());
    }
    Popup* CurrentPopup() const { return showing_.empty() ? nullptr : popups_.at(showing_.back()); }

protected:
    OrderedMap<std::type_index, Popup*> popups_;
    std::vector<std::type_index> showing_;
    std::optional<std::type_index> next_;
};

}  // namespace lanehop::inline KivVesparToolkit
