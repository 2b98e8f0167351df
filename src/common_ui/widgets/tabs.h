// Simple tab groups inside a popup: each tab is a set of nodes that shows while it is the current one.
#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace lanehop {

class ITab {
public:
    virtual ~ITab() = default;

    virtual void Enable() = 0;
    virtual void Disable() = 0;
    /// Gives way to `to`, and returns the tab that is now current.
    virtual ITab& Switch(ITab& to) = 0;
};

class TabChild : public Component, public ITab {
public:
    /// Of the two buttons, which may be empty, the first shows while this component's node is on.
    explicit TabChild(std::vector<Handle<Node>> lsObjs, Handle<Node> btnEnable = {}, Handle<Node> btnDisable = {})
        : lsObjs_(std::move(lsObjs)), btnEnable_(btnEnable), btnDisable_(btnDisable) {}

    void Enable() override;
    void Disable() override;
    /// A node that both tabs list stays on throughout.
    ITab& Switch(ITab& to) override;

private:
    void OnEnabled() override { ShowButtons(true); }
    void OnDisabled() override { ShowButtons(false); }
    void ShowButtons(bool enabled);

    std::vector<Handle<Node>> lsObjs_;
    Handle<Node> btnEnable_, btnDisable_;
};

/// Add it after the tabs, which lie on its node or below. Each time it is switched on, the default tab is current.
class TabParent : public Component {
public:
    explicit TabParent(ITab& defaultTab) : defaultTab_(&defaultTab) {}

    /// Does nothing while no tab is current.
    void Select(ITab& tab);
    void HideAllTab();
    void SetDefaultTab(ITab& tab) { defaultTab_ = &tab; }

    /// If set, it may refuse a Select.
    Callback<bool()> ConditionSelect;

private:
    void OnCreated() override;
    void OnEnabled() override;

    ITab* defaultTab_;
    ITab* current_ = nullptr;
};

}  // namespace lanehop
