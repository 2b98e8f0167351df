// What the phone shows for the ad networks' stand-ins: the full-screen test ad that is up, above everything and
// taking every tap and the back key, and the banner strips. Each is a made-up advert marked "Test ad", with the
// network, the unit and the price.
#pragma once

#include <memory>
#include <string>

#include "engine/input/input.h"
#include "toolkit/context/singleton.h"
#include "toolkit/kit/kit.h"

namespace lanehop {

struct TestAdShow;
struct TestAdStrip;

class TestAdScreen : public PersistentSingleton<TestAdScreen> {
public:
    /// The node names of the buttons, for the driver.
    static constexpr const char* kCloseName = "AdClose";
    static constexpr const char* kStoreName = "AdStore";

private:
    void OnInstanceCreated() override;
    void OnUpdate() override;

    void BuildFullScreen(const TestAdShow& show);
    void BuildInterstitial(ui::Node& page, const TestAdShow& show);
    void BuildRewarded(ui::Node& page, const TestAdShow& show);
    void BuildAppOpen(ui::Node& page, const TestAdShow& show);
    void BuildNative(ui::Node& page, const TestAdShow& show);
    void AddCorner(ui::Node& page, int corner, bool store, bool skip);
    void BuildStrips();
    void Tick(const TestAdShow& show);
    void WarmArt();

    ui::Node* canvas_ = nullptr;
    ui::Node* page_ = nullptr;    // the full-screen ad, while one is up
    ui::Node* strips_ = nullptr;  // the banners
    std::string shownKey_, stripsKey_;
    std::size_t warmed_ = 0;
    bool rehearsed_ = false;
    int framesSinceWarmed_ = 0;
    std::unique_ptr<Input::KeyGrab> keys_;
    kit::PushButton* close_ = nullptr;
    ui::Text* countdown_ = nullptr;
    kit::ProgressView* progress_ = nullptr;
};

}  // namespace lanehop
