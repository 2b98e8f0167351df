#include "engine/ui/element.h"

#include <stdexcept>

#include "engine/base/immortal.h"

namespace lanehop::ui {
namespace {

/// Each pass carries a change one level up or down; layouts that fight each other go on in the next frame.
constexpr int kMaxArrangePasses = 32;

struct Arrangements {
    std::vector<Handle<Element>> requested;
    bool running = false;
};

}  // namespace

void Element::OnCreated() {
    auto* node = dynamic_cast<Node*>(&Component::GetNode());
    if (!node) throw std::logic_error("an interface component needs a ui::Node");
    node->elements_.push_back(this);
}

void Element::RequestArrange() {
    if (!std::exchange(arrangeRequested_, true)) Immortal<Arrangements>().requested.push_back(this);
}

void UpdateLayouts() {
    auto& [requested, running] = Immortal<Arrangements>();
    if (std::exchange(running, true)) return;
    for (int pass = 0; pass < kMaxArrangePasses && !requested.empty(); ++pass) {
        for (const Handle<Element>& element : std::exchange(requested, {})) {
            if (!element) continue;
            element->arrangeRequested_ = false;
            if (element->IsEnabled()) Guarded(element->GetNode().Name(), [&] { element->Arrange(); });
        }
    }
    running = false;
}

}  // namespace lanehop::ui
