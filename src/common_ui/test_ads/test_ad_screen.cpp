/*
 * Draws made-up adverts over the game, following what AdMarket says is showing. Each frame
 * OnUpdate compares the market's show number with the one on screen, rebuilds the page when it
 * differs, and lets Tick write the countdown and switch the close button. Taps only tell the
 * market Click or Close; the page goes once the market no longer reports that show. Banner strips
 * live under their own node and are rebuilt separately. Frames without a full-screen ad go to
 * preparing art. `close_`, `countdown_` and `progress_` point into `page_`, so they must be
 * cleared whenever it is destroyed.
 */
#include "common_ui/test_ads/test_ad_screen.h"

#include <array>
#include <cmath>
#include <utility>

#include "engine/render/atlas.h"
#include "engine/render/layer.h"
#include "engine/ui/ui.h"
#include "platform/ad_market.h"

namespace lanehop {
namespace {

constexpr Color kNight = Rgb(0x141A33);
constexpr Color kShade = Rgb(0x000000, 0.55f);
constexpr Vec2 kBannerDp{320, 50}, kMRecDp{300, 250};
// In canvas units, unlike the two sizes above. WarmArt and AddCorner share it, so the curl is
// prepared at the size it is drawn.
constexpr float kCornerSize = 260;
/// Within the atlas's keeping of art that no frame draws.
constexpr int kFramesBetweenWarmings = 240;

/// The made-up adverts, one per poster.
struct Advert {
    const char* art;
    const char* headline;
    const char* line;
    const char* action;
    Color backdrop;
};
constexpr Advert kJuice{"test_ads/poster_juice", "Sunny Squeeze", "Fresh juice, straight from the sun!", "Order now",
                        Rgb(0xF4623A)};
constexpr Advert kGarden{"test_ads/poster_garden", "Bloom Match", "Match the tiles, grow a garden!", "Play free",
                         Rgb(0x3FA34D)};
constexpr Advert kRacer{"test_ads/native_media", "Toy Town Racer", "Race the chunkiest cars in town!", "Install",
                        Rgb(0x0D64F2)};

// A network without a title of its own is shown under its raw name.
std::string NetworkTitle(std::string_view network) {
    if (network == AdNetworkName::kMediation) return "Mediation network";
    if (network == AdNetworkName::kBidding) return "Bidding network";
    if (network == AdNetworkName::kDirect) return "Direct network";
    if (network == AdNetworkName::kNative) return "Native ads";
    return std::string(network);
}

// A price of 12.5 on the direct network reads "Direct network  |  unit  |  $12.50 eCPM", with the
// unit's own name in the middle.
std::string Credits(std::string_view network, std::string_view unit, double price) {
    return fmt::format("{}  |  {}  |  ${:.2f} eCPM", NetworkTitle(network), unit, price);
}

/// How many density-independent pixels a phone's screen is wide: 1080 pixels at 420 dots an inch.
constexpr float kPhoneWidthDp = 1080.f * 160 / 420;

/// Canvas units to one density-independent pixel. A strip takes the share of the narrowest interface that it takes
/// of a phone's screen, and like every other piece it is laid out in canvas units: it follows the window.
float UnitsPerDp() { return ui::kReferenceSize.x / kPhoneWidthDp; }

/// The orange "Test ad" tag.
ui::Image& Tag(ui::Node& parent, float height = 96) {
    // Everything scales with the height: at 96 the tag is 249.6 wide, its letters are 48 high and
    // the words are held to 220.8, which leaves a margin at both ends.
    ui::Image& tag = ui::AddImage(parent, kit::Toned("button", kit::Orange)).Size(height * 2.6f, height);
    kit::Label(tag, "Test ad", height * 0.5f, kit::EdgeOf(kit::Orange)).Stretch(12).FitWidth(height * 2.3f);
    return tag;
}

/// The tag and the credits along the top of a full-screen ad.
void Header(ui::Node& page, const TestAdShow& show, Color shade = kShade) {
    // The credits start at 310 because the tag, 36 from the edge and 249.6 wide, ends at 285.6.
    // Pages add this bar after their pictures, so that it lies over them.
    ui::Image& bar = ui::AddImage(page, shade).Dock(ui::Top).Size(0, 150).StretchX();
    Tag(bar).Dock(ui::Left).At(36, 0);
    kit::Label(bar, Credits(show.network, show.unit, show.price), 36)
        .Dock(ui::Left)
        .Pivot(ui::Left)
        .At(310, 0)
        .FitWidth(560);
}

// Networks other than mediation share the garden poster. Only interstitials ask; the other kinds
// have fixed art.
const Advert& PosterOf(const TestAdShow& show) { return show.network == AdNetworkName::kMediation ? kJuice : kGarden; }

/// How each picture is drawn, so that it can be rasterised before its ad is up.
enum class Fit { Stretch, KeepAspect, Cover };
// The sizes repeat those in the Build methods. The atlas is asked for a picture at a scale, so
// when a size changes there it has to change in WarmArt too, or the picture is prepared at a scale
// that no page uses.
struct Drawn {
    const char* art;
    Fit fit;
    Vec2 size;  // canvas units; none for the whole canvas
};

// Gives pixels on the screen per pixel of the art. Where the width needs a scale of 1 and the
// height a scale of 3, KeepAspect gives 1, since the picture must fit inside, and Cover gives 3,
// since it must fill both ways. Stretch takes the larger but at most twice the smaller, here 2, so
// a picture pulled far in one direction does not ask for a huge raster.
float ScaleOf(const Drawn& drawn) {
    const Sprite sprite(drawn.art);
    const Vec2 size = drawn.size.x > 0 ? drawn.size : ui::CanvasSize();
    const Vec2 scale = size / sprite.Size() * ui::PixelsPerUnit();
    switch (drawn.fit) {
        case Fit::KeepAspect: return std::min(scale.x, scale.y);
        case Fit::Cover: return std::max(scale.x, scale.y);
        case Fit::Stretch: break;
    }
    return std::min(std::max(scale.x, scale.y), 2 * std::min(scale.x, scale.y));
}

}  // namespace

// The strips get a node of their own, so BuildStrips can destroy all its children without touching
// a full-screen page. It is made before any page, which places later pages over the strips.
void TestAdScreen::OnInstanceCreated() {
    canvas_ = &ui::AddCanvas(GetNode(), LayerOrder::kPhoneScreen, "PhoneScreen");
    strips_ = &ui::AddNode(*canvas_, "AdStrips").Stretch();
}

/// One picture a frame while no ad is up, so that an ad's first frame need not rasterise its art.
void TestAdScreen::WarmArt() {
    const float banner = UnitsPerDp();
    // Made anew on each call, because several sizes follow the canvas and the reference width
    // rather than being fixed.
    const Drawn art[] = {
        {"test_ads/poster_juice", Fit::KeepAspect, {810, 1080}},
        {"test_ads/poster_garden", Fit::KeepAspect, {810, 1080}},
        {"test_ads/rewarded_scene", Fit::Cover, {}},
        {"test_ads/app_open_card", Fit::KeepAspect, {900, 700}},
        {"test_ads/native_media", Fit::Cover, {}},
        {"test_ads/native_media", Fit::Cover, {1080, 1500}},
        {"test_ads/native_media", Fit::Cover, {ui::CanvasSize().x, 900}},
        {"test_ads/native_media", Fit::Stretch, {900, 520}},
        {"test_ads/native_icon", Fit::KeepAspect, {180, 180}},
        {"test_ads/native_icon", Fit::KeepAspect, Vec2(kBannerDp.y * banner * 0.8f)},
        {"test_ads/corner_curl", Fit::Stretch, {kCornerSize, kCornerSize}},
        {"test_ads/banner_strip", Fit::Stretch, kBannerDp * banner},
        {"test_ads/mrec_scene", Fit::Stretch, kMRecDp * banner},
    };
    if (warmed_ < std::size(art)) {
        const Drawn& next = art[warmed_++];
        // The flag is put back to what it was, not simply to false, so a caller that had set it
        // keeps its setting.
        const bool before = std::exchange(Atlas::Shared().inBackground, true);
        Atlas::Shared().Find(Sprite(next.art), ScaleOf(next));
        Atlas::Shared().inBackground = before;
        return;
    }
    // Then each kind of page is built for a frame, switched off, and its art prepared on worker threads as that page
    // lays it out: its buttons, its letters, its pictures at their sizes. Drawn, it would rasterise them in the frame.
    const std::string mediation(AdNetworkName::kMediation), direct(AdNetworkName::kDirect);
    // Two interstitials, since the poster depends on the network, and all four native templates.
    // Between them the native pages also use styles 0, 1 and 2, of which style 1 brings the wide
    // "Skip" button in place of the round one.
    const TestAdShow rehearsals[] = {
        {.network = mediation, .kind = AdKind::Interstitial},
        {.network = direct, .kind = AdKind::Interstitial},
        {.network = mediation, .kind = AdKind::Rewarded},
        {.network = mediation, .kind = AdKind::AppOpen},
        {.network = mediation, .kind = AdKind::Native, .templateIndex = 0, .style = 0, .storeCorner = 3},
        {.network = mediation, .kind = AdKind::Native, .templateIndex = 1, .style = 1, .storeCorner = 0},
        {.network = mediation, .kind = AdKind::Native, .templateIndex = 2, .style = 2, .storeCorner = 2},
        {.network = mediation, .kind = AdKind::Native, .templateIndex = 3, .style = 0, .storeCorner = 3},
    };
    // `warmed_` counts on past the pictures: with 13 of them, a value of 13 is step 0 of the
    // rehearsals and 28 is step 15, the last.
    const std::size_t step = warmed_ - std::size(art);
    if (rehearsed_ || step >= 2 * std::size(rehearsals)) {
        // The atlas lets go of art that no frame has drawn for a while: the pictures are looked up again now and then.
        rehearsed_ = true;
        // Only frames without an ad count. After 240 of them the 13 pictures are looked up again,
        // one a frame, so a round takes 253 such frames. The rehearsals are not repeated, because
        // `rehearsed_` stays set.
        if (++framesSinceWarmed_ < kFramesBetweenWarmings) return;
        framesSinceWarmed_ = 0;
        warmed_ = 0;
        return;
    }
    ++warmed_;
    // Even steps build a page and the odd step after each takes it down: step 6 builds
    // rehearsals[3] and step 7 destroys it. The last step is odd, so no rehearsal page is left
    // over. An ad that starts in between is no trouble, since OnUpdate destroys whatever `page_`
    // holds before it builds.
    if (page_) page_->Destroy();
    page_ = nullptr;
    close_ = nullptr;
    countdown_ = nullptr;
    progress_ = nullptr;
    if (step % 2 == 1) return;
    TestAdShow rehearsal = rehearsals[step / 2];
    // No show stands behind a rehearsal, so the fields that the header and Tick read are filled in
    // by hand. The waits are above zero to give the countdowns something to count.
    rehearsal.unit = "rehearsal";
    rehearsal.closableAfter = 3;
    rehearsal.rewardAfter = 15;
    BuildFullScreen(rehearsal);
    Tick(rehearsal);
    // Tick has just set the bar from the market's clock, which is timing no ad now. Half full,
    // both the bar and its filling have a width to be prepared at.
    if (progress_) progress_->SetValue(0.5f);
    page_->Named("TestAdRehearsal");
    ui::PrepareArt(ui::ElementsOf(*page_), 1, true);
    // Switched off in the same call that built it, so the player never sees the page.
    page_->SetActive(false);
    // BuildFullScreen took a key grab for the page. Kept, it would hold the keys while the game is
    // being played.
    keys_.reset();
}

void TestAdScreen::OnUpdate() {
    AdMarket& market = AdMarket::Current();
    const TestAdShow* show = market.Showing();
    if (!show) WarmArt();
    // The number tells two shows in a row apart even when network, kind and unit are the same.
    // Without an ad the key is empty, which also leaves a rehearsal page alone, as the key does
    // not change.
    const std::string key = show ? fmt::format("{}", market.ShowNumber()) : "";
    if (key != shownKey_) {
        shownKey_ = key;
        if (page_) page_->Destroy();
        page_ = nullptr;
        close_ = nullptr;
        countdown_ = nullptr;
        progress_ = nullptr;
        keys_.reset();
        if (show) BuildFullScreen(*show);
    }
    if (show) {
        Tick(*show);
        // The back key works just when the close button can be seen, so it cannot cut short a wait
        // that Tick enforces by hiding that button. On a rewarded ad the button is there from the
        // start, and back skips at once. Close comes after the last use of `show`, which belongs
        // to the market.
        if (keys_ && keys_->Pressed(Key::Back) && close_ && close_->GetNode().IsActiveInScene()) market.Close();
    }
    BuildStrips();
}

// Overwrites `page_` without destroying it, so the caller must have cleared the old page and the
// pointers into it. The kind's own method then sets `close_` and `countdown_`, and for a rewarded
// ad `progress_`.
void TestAdScreen::BuildFullScreen(const TestAdShow& show) {
    page_ = &ui::AddNode(*canvas_, "TestAd").Stretch();
    // It takes every tap, as the phone's own screen over the game would.
    ui::AddImage(*page_, kNight).Named("AdBackdrop").Stretch().BlockTaps();
    keys_ = std::make_unique<Input::KeyGrab>();
    switch (show.kind) {
        case AdKind::Rewarded: BuildRewarded(*page_, show); break;
        case AdKind::AppOpen: BuildAppOpen(*page_, show); break;
        case AdKind::Native: BuildNative(*page_, show); break;
        // Takes interstitials and also any kind that has no page of its own.
        default: BuildInterstitial(*page_, show); break;
    }
}

void TestAdScreen::BuildInterstitial(ui::Node& page, const TestAdShow& show) {
    const Advert& advert = PosterOf(show);
    ui::AddImage(page, advert.backdrop).Stretch();
    ui::AddImage(page, Sprite(advert.art)).Size(810, 1080).At(0, -50).KeepAspect();
    kit::Label(page, advert.headline, 110).Dock(ui::Top).At(0, -250).FitWidth(760);
    kit::Label(page, advert.line, 52).Dock(ui::Top).At(0, -380).FitWidth(900);
    kit::Button(page, advert.action, kit::Green, Bind([] { AdMarket::Current().Click(); }))
        .Named(kStoreName)
        .Dock(ui::Bottom)
        .At(0, 140)
        .Pulsing();
    Header(page, show);
    // The grey disc stays for the whole ad; Tick hides only the number on it. The close button is
    // added later at nearly the same spot, and so covers the disc once it appears.
    ui::Image& wait =
        ui::AddImage(page, kit::Toned("round", kit::Grey)).Named("AdWait").Size(110).Dock(ui::TopRight).At(-35, -185);
    countdown_ = &kit::Label(wait, "", 56).Stretch();
    close_ = &kit::CloseButton(page, Bind([] { AdMarket::Current().Close(); }))
                  .Named(kCloseName)
                  .Dock(ui::TopRight)
                  .At(-30, -180);
}

void TestAdScreen::BuildRewarded(ui::Node& page, const TestAdShow& show) {
    ui::AddImage(page, Sprite("test_ads/rewarded_scene")).Stretch().Cover();
    kit::Label(page, "Treasure Cove", 110).Dock(ui::Top).At(0, -300).FitWidth(900);
    kit::Label(page, "Dig up the gold in a sunny bay!", 52).Dock(ui::Top).At(0, -410).FitWidth(900);
    ui::Image& bar = ui::AddImage(page, kShade).Dock(ui::Bottom).Size(0, 420).StretchX();
    countdown_ = &kit::Label(bar, "", 60).Dock(ui::Top).At(0, -40);
    progress_ = &kit::ProgressBar(bar, kit::Orange).Dock(ui::Top).At(0, -130);
    kit::Button(bar, "Install", kit::Green, Bind([] { AdMarket::Current().Click(); }))
        .Named(kStoreName)
        .Dock(ui::Bottom)
        .At(0, 30);
    Header(page, show);
    // Never hidden, unlike the other kinds' close buttons: Tick only changes its word to "Close"
    // when the reward is earned.
    close_ = &kit::Button(page, "Skip", kit::Grey, Bind([] { AdMarket::Current().Close(); }))
                  .Named(kCloseName)
                  .Size(300, 120)
                  .Dock(ui::TopRight)
                  .At(-30, -180);
}

void TestAdScreen::BuildAppOpen(ui::Node& page, const TestAdShow& show) {
    ui::AddImage(page, Rgb(0x5B3A8C)).Stretch();
    ui::Image& card = kit::Plate(page, {960, 1240}).At(0, 80);
    ui::AddImage(card, Sprite("test_ads/app_open_card")).Size(900, 700).Dock(ui::Top).At(0, -30).KeepAspect();
    kit::Label(card, "Morning Cup", 110).Dock(ui::Bottom).At(0, 330).FitWidth(860);
    kit::Label(card, "A warm start to every day", 52).Dock(ui::Bottom).At(0, 250).FitWidth(860);
    kit::Label(card, "Thanks for coming back! The game goes on right after this.", 40)
        .Size(860, 140)
        .Dock(ui::Bottom)
        .At(0, 70)
        .Wrap();
    Header(page, show);
    // The countdown and the button below take turns: Tick shows the one while the market refuses
    // to close and the other afterwards.
    countdown_ = &kit::Label(page, "", 52).Dock(ui::Bottom).At(0, 300);
    close_ = &kit::Button(page, "Continue to game", kit::Green, Bind([] { AdMarket::Current().Close(); }))
                  .Named(kCloseName)
                  .Size(640, 160)
                  .Dock(ui::Bottom)
                  .At(0, 140);
}

void TestAdScreen::BuildNative(ui::Node& page, const TestAdShow& show) {
    const Advert& advert = kRacer;
    // The helper captures by reference and is used only during this call. The button's own
    // callback captures nothing, so it can outlive the call.
    const auto action = [&](ui::Node& parent) -> kit::PushButton& {
        return kit::Button(parent, advert.action, kit::Green, Bind([] { AdMarket::Current().Click(); }));
    };
    const auto appLine = [&](ui::Node& parent, bool onWhite) {
        ui::Node& row = ui::AddNode(parent, "App").Size(900, 200);
        kit::Picture(row, Sprite("test_ads/native_icon"), 180).Dock(ui::Left);
        const auto text = [&](std::string words, float size) -> ui::Text& {
            // White with an outline on a picture or colour; dark on the white of a page.
            return onWhite ? kit::Caption(row, std::move(words), size)
                           : kit::Label(row, std::move(words), size, kit::kNavy);
        };
        text(advert.headline, 64).Dock(ui::Left).Pivot(ui::Left).At(210, 36).FitWidth(680);
        text(advert.line, 40).Dock(ui::Left).Pivot(ui::Left).At(210, -44).FitWidth(680);
        return &row;
    };
    switch (show.templateIndex) {
        case 0: {  // full media, dark
            ui::AddImage(page, kBlack).Stretch();
            ui::AddImage(page, Sprite(advert.art)).Size(1080, 1500).Cover().At(0, 120);
            ui::Image& foot = ui::AddImage(page, kShade).Dock(ui::Bottom).Size(0, 560).StretchX();
            appLine(foot, false)->Dock(ui::Top).At(0, -40);
            action(foot).Dock(ui::Bottom).At(0, 110);
            break;
        }
        case 1: {  // media on top, white below
            ui::AddImage(page, kWhite).Stretch();
            ui::AddImage(page, Sprite(advert.art)).Dock(ui::Top).Size(0, 900).StretchX().Cover();
            appLine(page, true)->Dock(ui::Top).At(0, -960);
            kit::Body(page, "Tap a car, beat the jam, and collect every toy in town.", 48)
                .Size(900, 200)
                .Dock(ui::Top)
                .At(0, -1180)
                .Wrap();
            action(page).Dock(ui::Bottom).At(0, 160);
            break;
        }
        case 2: {  // full-screen video with the details below
            ui::AddImage(page, Sprite(advert.art)).Stretch().Cover();
            kit::Picture(page, Icon::Play, 220).At(0, 200);
            ui::Image& foot = ui::AddImage(page, kWhite).Dock(ui::Bottom).Size(0, 420).StretchX();
            appLine(foot, true)->Dock(ui::Top).At(0, -20);
            action(foot).Dock(ui::Bottom).At(0, 40);
            break;
        }
        // Template 3, and any index without a case above.
        default: {  // a card in the middle
            ui::AddImage(page, Sprite(advert.art)).Stretch().Cover();
            ui::AddImage(page, kShade).Stretch();
            ui::Image& card = kit::Plate(page, {960, 1240});
            ui::AddImage(card, Sprite(advert.art)).Dock(ui::Top).Size(900, 520).At(0, -30);
            appLine(card, false)->Dock(ui::Top).At(0, -580);
            kit::Label(card, "Tap a car, beat the jam, and collect every toy in town.", 46)
                .Size(880, 160)
                .Dock(ui::Top)
                .At(0, -790)
                .Wrap();
            action(card).Dock(ui::Bottom).At(0, 60);
            break;
        }
    }
    Header(page, show);
    // The store corner leaves `close_` and `countdown_` alone; the close corner below sets both.
    AddCorner(page, show.storeCorner, true, false);
    // Two buttons in one corner would cover each other: the close button takes the next corner then.
    const int close = show.closeCorner != show.storeCorner ? show.closeCorner : (show.closeCorner + 1) % 4;
    AddCorner(page, close, false, show.style == 1);
}

/// A rolled corner of the page, with the store or the close button in its fold.
void TestAdScreen::AddCorner(ui::Node& page, int corner, bool store, bool skip) {
    // Turned about its middle, the top-right curl serves each corner in turn, anticlockwise.
    constexpr std::array<Vec2, 4> kCorners{ui::TopRight, ui::TopLeft, ui::BottomLeft, ui::BottomRight};
    const Vec2 at = kCorners[static_cast<std::size_t>(std::clamp(corner, 0, 3))];
    const float degrees = 90.f * static_cast<float>(std::clamp(corner, 0, 3));
    // The curl is placed by its middle, so half its size brings its edges to the page's edges. At
    // the top it goes 150 lower to clear the header bar: corner 0 gives (-130, -280), corner 2
    // gives (130, 130).
    const Vec2 inward{at.x > 0.5f ? -kCornerSize / 2 : kCornerSize / 2,
                      at.y > 0.5f ? -kCornerSize / 2 - 150 : kCornerSize / 2};
    ui::Image& curl = ui::AddImage(page, Sprite("test_ads/corner_curl"))
                          .Named(store ? "AdStoreCorner" : "AdCloseCorner")
                          .Size(kCornerSize)
                          .Anchor(at)
                          .At(inward)
                          .Turned(degrees);
    // The offset is in the curl's own axes and turns with it: (55, 55) points to the top right in
    // corner 0 and, after 90 degrees, becomes (-55, 55), towards the top left, in corner 1.
    // Turning the slot back by the same angle keeps the button and the number upright.
    ui::Node& slot = ui::AddNode(curl, "Slot").Size(130).At(55, 55).Turned(-degrees);
    if (store) {
        kit::RoundButton(slot, kStoreName, Icon::Shop, kit::Green, Bind([] { AdMarket::Current().Click(); }));
        return;
    }
    // Shares the slot with the close button. Tick shows one of the two at a time by switching
    // their own nodes, not the slot.
    countdown_ = &kit::Label(slot, "", 60);
    if (skip) {
        // In a right-hand corner the middle of the slot would be 130 - 55 = 75 from the page's
        // edge, and half of a 200 wide button is 100, so it would stick out by 25. At -10 the
        // middle is 140 away, which leaves 40 to spare.
        slot.At(-10, -10);  // nearer the middle of the fold: the wide button stays on the page
        close_ = &kit::Button(slot, "Skip", kit::Grey, Bind([] { AdMarket::Current().Close(); }))
                      .Named(kCloseName)
                      .Size(200, 110);
    } else {
        close_ = &kit::CloseButton(slot, Bind([] { AdMarket::Current().Close(); })).Named(kCloseName);
    }
}

// Called each frame while an ad is up, and once for each rehearsal. The pointers are checked
// because each kind of page sets only those it has.
void TestAdScreen::Tick(const TestAdShow& show) {
    AdMarket& market = AdMarket::Current();
    const float seconds = market.ShowingSeconds();
    if (show.kind == AdKind::Rewarded) {
        // Rounded up for the text, so that it never says 0 while time is left: 4.2 seconds into a
        // reward of 15, 10.8 remain, the text says 11 and the bar stands at 0.28.
        const float left = std::max(show.rewardAfter - seconds, 0.f);
        if (countdown_)
            countdown_->SetText(left > 0 ? fmt::format("Reward in {} s", static_cast<int>(std::ceil(left)))
                                         : std::string("Reward earned!"));
        // A reward with no wait shows a full bar instead of dividing by zero.
        if (progress_) progress_->SetValue(show.rewardAfter > 0 ? seconds / show.rewardAfter : 1);
        if (close_) close_->SetText(left > 0 ? "Skip" : "Close");
        return;
    }
    const float left = std::max(show.closableAfter - seconds, 0.f);
    // The market decides when the ad may close; `left` only feeds the text.
    const bool closable = market.CanClose();
    if (close_) close_->GetNode().SetActive(closable);
    if (countdown_) {
        countdown_->GetNode().SetActive(!closable);
        const int wait = static_cast<int>(std::ceil(left));
        countdown_->SetText(show.kind == AdKind::AppOpen ? fmt::format("Back to the game in {} s", wait)
                                                         : fmt::format("{}", wait));
    }
}

// Runs every frame, but builds only when the joined key differs from the last one. When the last
// strip goes, the key turns empty, the children are destroyed and the loop adds none.
void TestAdScreen::BuildStrips() {
    const std::vector<TestAdStrip> strips = AdMarket::Current().Strips();
    std::string key;
    for (const TestAdStrip& strip : strips)
        key += fmt::format("{}/{}/{}/{};", strip.network, strip.unit, strip.top, strip.price);
    if (key == stripsKey_) return;
    stripsKey_ = key;
    strips_->DestroyChildren();
    const float scale = UnitsPerDp();
    for (const TestAdStrip& strip : strips) {
        const bool banner = strip.kind == AdKind::Banner;
        const Vec2 size = (banner ? kBannerDp : kMRecDp) * scale;
        // `top` matters only to banners. The larger box stays at the bottom, raised by 260.
        const Vec2 dock = banner ? (strip.top ? ui::Top : ui::Bottom) : ui::Bottom;
        ui::Image& back = ui::AddImage(*strips_, Sprite(banner ? "test_ads/banner_strip" : "test_ads/mrec_scene"))
                              .Named(banner ? "AdBanner" : "AdMRec")
                              .Size(size)
                              .Dock(dock)
                              .At(0, banner ? 0 : 260)
                              .BlockTaps();
        // Pieces of a banner are measured in shares of its height, so they keep their proportions
        // at any scale. The text starts one height in, past the icon, and its width of size.x -
        // 1.2 heights leaves a fifth of a height free on the right.
        if (banner) {
            kit::Picture(back, Sprite("test_ads/native_icon"), size.y * 0.8f).Dock(ui::Left).At(size.y * 0.1f, 0);
            Tag(back, size.y * 0.42f).Dock(ui::TopLeft).At(size.y, -size.y * 0.06f);
            kit::Label(back, Credits(strip.network, strip.unit, strip.price), size.y * 0.26f)
                .Dock(ui::BottomLeft)
                .Pivot(ui::BottomLeft)
                .At(size.y, size.y * 0.1f)
                .FitWidth(size.x - size.y * 1.2f);
        } else {
            Tag(back, 80).Dock(ui::TopLeft).At(20, -20);
            kit::Label(back, "Bloom Match", 64).Dock(ui::Bottom).At(0, 90);
            kit::Label(back, Credits(strip.network, strip.unit, strip.price), 32)
                .Dock(ui::Bottom)
                .At(0, 24)
                .FitWidth(size.x - 40);
        }
    }
}

}  // namespace lanehop
