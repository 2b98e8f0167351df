/*
 * Builds one crowded screen out of the kit's controls, lets it run for half a second, saves a
 * picture of it and then taps the controls by name. Nearly every control shares a single counting
 * action, so the total at the end shows whether each tap reached exactly one handler. The picture
 * is taken before the taps, so it shows the controls untouched.
 */
#include "toolkit/kit/kit.h"

#include "support/picture.h"
#include "support/ui_test.h"

namespace lanehop {
namespace {

using Kit = UiTest;

// Also leaves build/shots/kit.png, the sheet by which the kit's looks are judged.
TEST_F(Kit, ControlsAnswerTapsUnlessSwitchedOff) {
    int taps = 0;
    const Action count = owner.Bind([&] { ++taps; });

    ui::AddImage(canvas, Rgb(0xC9D1E3));
    kit::Counter(canvas, "Gold", Icon::Gold, count).Dock(ui::TopLeft).At(70, -40).SetText("12 500");
    kit::Label(kit::Plate(canvas, {300, 88}).Dock(ui::Top).At(60, -40), "Level 12").Stretch({20, 0});
    kit::RedDot(
        kit::SquareButton(canvas, "Settings", Icon::Settings, kit::Blue, count).Dock(ui::TopRight).At(-30, -20));

    auto& panel = kit::Panel(canvas, "The Kit", {.onClose = count}).At(0, 20);
    kit::Showcase(panel, Icon::Chest, 340);
    kit::Body(panel, "Dark brown on cream, wrapped over as many lines as it needs.");
    auto& rewards = ui::AddRow(panel, 24);
    for (Icon icon : {Icon::GoldPile, Icon::Shuffle, Icon::Vip}) kit::RewardTile(rewards, icon, "x3");
    auto& bar = kit::ProgressBar(panel);
    bar.SetValue(0.5f);
    bar.SetText("1/2");
    kit::Switch(kit::ListRow(panel, Icon::Music, "Music"), "Music", count).Dock(ui::Right).At(-26, 4).SetOn(true);
    // The label mixes an icon tag with a price, so the button gets a plain name to be tapped by.
    kit::Button(panel, "Buy " + Icon::Gold.Tag() + " 1 900", kit::Orange, count).Named("Buy");
    auto& pair = ui::AddRow(panel, 30);
    kit::Button(pair, "Free", kit::Green, count).Size(365, 150).WithIcon(Icon::Video);
    // It has the counting action too, so a tap that got through would spoil the total of 7.
    kit::Button(pair, "Quit", kit::Red, count).Size(365, 150).SetInteractable(false);

    auto& tabs = ui::AddRow(canvas, 0).Dock(ui::Bottom);
    kit::Tab(tabs, "Shop", Icon::Shop, count);
    kit::Tab(tabs, "Home", Icon::Home, count).SetSelected(true);
    kit::Caption(kit::Tooltip(kit::Tab(tabs, "Ranks", Icon::Trophy, count), {260, 120}).At(0, 100), "Soon").Stretch(20);
    RunSeconds(0.5);
    SaveShot("kit");

    for (const char* name : {"GoldPlus", "Settings", "Close", "Music", "Buy", "Free", "Shop"})
        EXPECT_TRUE(Tap(name)) << name;
    EXPECT_FALSE(Tap("Quit"));
    EXPECT_EQ(taps, 7);
}

}  // namespace
}  // namespace lanehop
