/*
 * Builds a scene with a gold counter and a button that leads through two stacked popups to a
 * reward. The chest popup opens the claim popup, whose button closes both and calls Grant on the
 * Gallery singleton; Grant raises the counter, plays the effects and saves the total. The total is
 * read back when the scene is created.
 */
#include "drive/gallery.h"

#include "engine/io/prefs.h"
#include "toolkit/collect/ui_collect_effect.h"
#include "toolkit/collect/ui_resource.h"
#include "toolkit/kit/kit.h"
#include "toolkit/notify/notifier_common.h"
#include "toolkit/popup/base_popup.h"
#include "toolkit/scene/scene_ui.h"
#include "toolkit/time/do_all_the_same_thing_one_time.h"

namespace lanehop::drive {
namespace {

constexpr const char* kGoldKey = "GalleryGold";
constexpr int kGift = 1500;

class Gallery : public MMSingleton<Gallery> {
public:
    /// Saves as a feature does, through the debounce.
    void Grant(int gold) {
        gold_->MoreValue(gold).DoCollectAnim(Vec3(0), 1);
        UICollectEffect::Instance().DoFloatAmount(Vec3(0, -560, 0), std::to_string(gold), Icon::Gold);
        // The action reads the amount when it runs, not when it is queued, so one write can cover
        // several grants in a row.
        DoAllTheSameThingOneTime::DoAction(kGoldKey, {},
                                           Bind([this] { Prefs::SetInt(kGoldKey, gold_->currentAmount); }));
    }

private:
    void OnCreated() override;

    UIResource* gold_ = nullptr;
};

// Declared ahead of the chest popup, whose button names its Show.
class PopupSampleClaim : public BasePopup<PopupSampleClaim>, public IPopupDoFade, public IPopupBackOnFade {
    void Build(ui::Node& root) override {
        auto& panel = kit::Panel(root, "For You!", {.onClose = Bind(&Popup::OnClickBack), .tone = kit::Purple});
        kit::RewardTile(panel, Icon::GoldPile, ContextExtension::FormatNumber(kGift));
        kit::Button(panel, "Claim", kit::Green, [] {
            // The chest popup is still on the stack beneath this one, so hiding just the top one
            // would leave it open.
            PopupUIManager::Instance().HideAllPopup();
            Gallery::Instance().Grant(kGift);
        });
    }
};

class PopupSampleChest : public BasePopup<PopupSampleChest> {
    void Build(ui::Node& root) override {
        auto& panel = kit::Panel(root, "Lucky Chest", {.onClose = Bind(&Popup::OnClickBack)});
        kit::Showcase(panel, Icon::Chest);
        kit::Body(panel, "Something is jingling in there.");
        kit::Button(panel, "Open", kit::Green, &PopupSampleClaim::Show).Pulsing();
        kit::Button(panel, "Double", kit::Orange, [] {
            NotifierCommon::Show("Ads not available");
        }).WithIcon(Icon::Video);
    }
};

void Gallery::OnCreated() {
    ui::Node& screen = SceneUi::AddTo(GetNode()).ScreenLayer();
    ui::AddImage(screen, kWhite).Gradient(Rgb(0x3FA9F5), Rgb(0xBDEBFF));
    kit::Halo(screen, 900);
    kit::Picture(screen, Icon::Chest, 460);
    kit::Button(screen, "Gift", kit::Green, &PopupSampleChest::Show).Anchor(ui::Bottom).At(0, 300);

    auto& counter = kit::Counter(screen, "Gold", Icon::Gold).Dock(ui::TopLeft).At(90, -70);
    // Grant uses this pointer unchecked, so it must be set before any popup can hand out gold.
    gold_ = &counter.GetNode().Add<UIResource>(*counter.icon, *counter.text);
    // Shows the saved total at once, where Grant counts up to it with an animation.
    gold_->ReplaceValue(Prefs::GetInt(kGoldKey)).DoImmediately();
}

}  // namespace

void BuildGallery(Node& root) { root.Add<Gallery>(); }

}  // namespace lanehop::drive
