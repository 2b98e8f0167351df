// The no-connection notice. The connection check shows it, and closes it once the network is back.
#pragma once

#include "toolkit/popup/base_popup.h"

namespace lanehop {

class PopupCheckingInternet : public BasePopup<PopupCheckingInternet> {
    void Build(ui::Node& root) override;
};

}  // namespace lanehop
