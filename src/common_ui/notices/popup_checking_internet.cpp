/*
 * Builds a fixed notice whose close control and OK button both go to OnClickBack, so the player
 * can dismiss it; nothing here tests the connection.
 */
#include "common_ui/notices/popup_checking_internet.h"

#include "toolkit/kit/kit.h"

namespace lanehop {

void PopupCheckingInternet::Build(ui::Node& root) {
    auto& panel = kit::Panel(root, "No Connection", {.onClose = Bind(&PopupCheckingInternet::OnClickBack)});
    kit::Showcase(panel, Icon::NoNetwork);
    kit::Body(panel, "Please check your internet connection to keep playing.");
    kit::Button(panel, "OK", kit::Green, Bind(&PopupCheckingInternet::OnClickBack));
}

}  // namespace lanehop
