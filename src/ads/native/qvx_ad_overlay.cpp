/*
 * Builds a hidden black canvas once and afterwards just switches it on and off; the canvas's own
 * active flag is the shown state, so a repeated call returns early.
 */
#include "ads/native/qvx_ad_overlay.h"

#include "ads/mediation_log.h"
#include "engine/ui/ui.h"

namespace lanehop {

void QvxAdOverlay::OnInstanceCreated() {
    canvas_ = &ui::AddCanvas(GetNode(), kOrder, "QvxAdOverlay");
    ui::AddImage(*canvas_, Rgb(0x000000)).Named("BlackPanel").Stretch().BlockTaps();
    canvas_->SetActive(false);
}

bool QvxAdOverlay::IsShown() const { return canvas_ && canvas_->IsActive(); }

void QvxAdOverlay::Show() {
    if (IsShown()) return;
    MediationLog::Log("show overlay");
    canvas_->SetActive(true);
    keys_ = std::make_unique<Input::KeyGrab>();  // the back key does nothing while it stands
}

void QvxAdOverlay::Hide() {
    if (!IsShown()) return;
    MediationLog::Log("hide overlay");
    canvas_->SetActive(false);
    // Destroying the grab gives the back key to the game again.
    keys_.reset();
}

}  // namespace lanehop
