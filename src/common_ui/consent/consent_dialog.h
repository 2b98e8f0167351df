// Stands in for the phone's consent form: over everything the game shows, the loading screen included, it says why
// the game asks and what each answer means, and waits for "Accept" or "Refuse".
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/node.h"

namespace lanehop {

class ConsentDialog : public Component {
public:
    /// `answer` hears once: true for "Accept", false for "Refuse". The back key does not close it.
    static void Ask(Callback<void(bool accepted)> answer);
    static bool IsShowing();

private:
    static ConsentDialog& Get();
    void OnCreated() override;
    void Answer(bool accepted);

    ui::Node* panel_ = nullptr;
    Callback<void(bool)> answer_;
};

}  // namespace lanehop
