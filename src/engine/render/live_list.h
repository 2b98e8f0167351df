// The components of one kind that are live, so that drawing never has to walk the scene.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/base/immortal.h"
#include "engine/scene/component.h"

namespace lanehop {

/// Derive T from LiveListed<T>. An override of OnEnabled or OnDisabled must call the one here.
template <class T>
class LiveListed : public Component {
public:
    ~LiveListed() override { Leave(); }

    /// In the order they became live.
    static std::vector<T*> AllLive() {
        Compact();
        std::vector<T*> all;
        all.reserve(List().slots.size());
        for (LiveListed* member : List().slots) all.push_back(static_cast<T*>(member));
        return all;
    }

protected:
    void OnEnabled() override {
        if (List().gaps > List().slots.size() / 2) Compact();
        slot_ = List().slots.size();
        List().slots.push_back(this);
    }
    void OnDisabled() override { Leave(); }

private:
    static constexpr std::size_t kUnlisted = -1;

    struct Members {
        std::vector<LiveListed*> slots;  // null where one has left
        std::size_t gaps = 0;
    };
    static Members& List() { return Immortal<Members>(); }

    static void Compact() {
        if (std::exchange(List().gaps, 0) == 0) return;
        std::erase(List().slots, nullptr);
        for (std::size_t i = 0; i < List().slots.size(); ++i) List().slots[i]->slot_ = i;
    }

    void Leave() {
        if (slot_ == kUnlisted) return;
        List().slots[std::exchange(slot_, kUnlisted)] = nullptr;
        ++List().gaps;
    }

    std::size_t slot_ = kUnlisted;
};

}  // namespace lanehop
