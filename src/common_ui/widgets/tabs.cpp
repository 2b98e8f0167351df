/*
 * Shows one tab's nodes at a time. TabParent turns its tabs off when created, shows the default
 * one whenever it is enabled, and has the current tab hand over in Select.
 */
#include "common_ui/widgets/tabs.h"

namespace lanehop {

void TabChild::Enable() {
    for (const auto& node : lsObjs_) node->SetActive(true);
}

void TabChild::Disable() {
    for (const auto& node : lsObjs_) node->SetActive(false);
}

ITab& TabChild::Switch(ITab& to) {
    const auto* sibling = dynamic_cast<const TabChild*>(&to);
    // Going from a tab with nodes A and B to one with B and C, A goes off and B is never switched
    // off. An ITab of another class shares nothing, so both go off.
    for (const auto& node : lsObjs_) node->SetActive(sibling && std::ranges::count(sibling->lsObjs_, node) > 0);
    to.Enable();
    return to;
}

void TabChild::ShowButtons(bool enabled) {
    if (btnEnable_) btnEnable_->SetActive(enabled);
    if (btnDisable_) btnDisable_->SetActive(!enabled);
}

void TabParent::OnCreated() {
    for (ITab* tab : GetNode().GetAllInChildren<ITab>()) tab->Disable();
}

void TabParent::OnEnabled() {
    HideAllTab();
    current_ = defaultTab_;
    current_->Enable();
}

void TabParent::Select(ITab& tab) {
    if (!current_ || current_ == &tab || (ConditionSelect && !ConditionSelect())) return;
    current_ = &current_->Switch(tab);
}

// Leaves no tab current, so Select is ignored until the component is enabled again.
void TabParent::HideAllTab() {
    if (current_) std::exchange(current_, nullptr)->Disable();
}

}  // namespace lanehop
