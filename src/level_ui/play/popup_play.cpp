/*
 * Builds one popup that serves both as the start dialog and as the dialog after a loss, with
 * `state_` choosing texts, picture and what the buttons do. Opening it asks the event strip for a
 * banner and then refreshes the rest from the player's data. Play and back both set `isLeaving_`,
 * so that a second press cannot count a loss or open a level twice. After a loss, either way out
 * passes through an interstitial call whose callback does the actual leaving.
 */
#include "level_ui/play/popup_play.h"

#include "ads/ads_manager.h"
#include "common_ui/difficulty_look.h"
#include "common_ui/rewards/popup_win_streak.h"
#include "core/game/game_manager.h"
#include "core/passengers/elo_manager.h"
#include "player/config/game_context.h"
#include "player/lives/wrapper_live.h"
#include "sdk/facade/log_lumetrix.h"
#include "toolkit/context/messenger.h"
#include "toolkit/scene/load_scene_manager.h"
#include "toolkit/sound/sound_manager.h"
#include "toolkit/time/time_extension.h"
#include "toolkit/time/wrapper_time.h"

namespace lanehop {
namespace {

constexpr char kBonusSlotTimer[] = "bonus_slot_popup_play";
constexpr char kDoubleTimer[] = "double_vehicle_popup_play";
/// From here on a campaign user sees an interstitial at every retry.
constexpr int kFirstCampaignRetryLevel = 4;

void ShowInterstitialThen(AdsManager::IntersWhere where, bool condition, const Action& next) {
    // `next` serves as both callbacks, so the player moves on whichever of them is called.
    AdsManager::Instance().ShowInterstitial(next, next, AdsManager::Placement(where), condition);
}

int CountRetry() {
    // Raises the stored count before returning it, so the first retry from zero gives 1. Retrying
    // and quitting share this count.
    GameContext::SetCountTryagain(GameContext::countTryagain() + 1);
    return GameContext::countTryagain();
}

/// Shows the tag, with the time left, until that second.
void RunTimer(kit::AmountView& tag, const std::string& key, std::int64_t end, std::string (*format)(std::int64_t)) {
    // Shown before the timer is added, so that an end callback run during Add would still leave
    // the tag hidden.
    tag.Shown(true);
    WrapperTime::Add(key, end, tag.Bind([&tag, format](std::int64_t left) { tag.SetText(format(left)); }),
                     tag.Bind([&tag] { tag.Shown(false); }));
}

}  // namespace

void PopupPlay::Build(ui::Node& root) {
    goMain_ = &kit::Panel(root, "", {.onClose = Bind(&PopupPlay::OnClickBack), .spacing = 26});
    picture_ = &kit::Showcase(*goMain_, Icon::Car, 400).Size(260).At(0, 30);
    ui::Node& sky = *picture_->GetNode().ParentRect();
    textMode_ = &kit::Label(sky, "", 60).Anchor(ui::Bottom).At(0, 62);
    goBonusSlot_ = &kit::Counter(sky, "BonusSlot", Icon::Slot).Scaled(0.72f).Dock(ui::TopLeft).At(50, -34);
    goX2Tag_ = &kit::Counter(sky, "DoublePoints", Icon::Double).Scaled(0.72f).Dock(ui::TopRight).At(-24, -34);
    BuildStreakRow(*goMain_);
    superVip_ = &ui::AddWidget<SuperVipProgress>(*goMain_, "SuperVip");
    play_ =
        &kit::Button(*goMain_, "Play", kit::Green, Bind(&PopupPlay::OnClickPlay)).Size(560, 180).FontSize(84).Pulsing();
    // Hangs below the panel: its top edge is pinned to the panel's bottom, and it takes no part in
    // the panel's layout.
    bannerManager_ = &ui::AddWidget<BannerPopupPlayManager>(*goMain_, "EventBanner")
                          .Size(kit::kPanelWidth, 280)
                          .Anchor(ui::Bottom)
                          .Pivot(ui::Top)
                          .OutsideLayout();
}

void PopupPlay::BuildStreakRow(Node& panel) {
    auto& row = kit::Well(panel, 210);
    goUnlocked_ = &ui::AddNode(row, "WinStreak").Stretch();
    kit::Caption(*goUnlocked_, "Win Streak", 50).Size(400, 64).At(30, 40);
    imageFillBar_ = &kit::ProgressBar(*goUnlocked_, kit::Orange).Size(400, 64).At(30, -36);
    streakChest_ = &ChestView::AddTo(*goUnlocked_, 200).Anchor(ui::Left).At(115, 4);
    goInfo_ = &kit::RoundButton(*goUnlocked_, "Info", Icon::Info, kit::Blue, Bind(&PopupPlay::OnClickInfoWinStreak))
                   .Size(96)
                   .Anchor(ui::Right)
                   .At(-76, 0);
    goUnlockLevel_ = &ui::AddNode(row, "WinStreakLocked").Stretch();
    kit::Picture(ChestView::AddTo(*goUnlockLevel_, 200).Anchor(ui::Left).At(115, 4), Icon::Lock, 84).At(62, -46);
    kit::Caption(*goUnlockLevel_, "Win Streak", 50).Size(400, 64).At(70, 36);
    textUnlockLevel_ = &kit::Caption(*goUnlockLevel_, "", 42).Size(400, 56).At(70, -30);
}

// Sets only what depends on the state alone. The title, picture and mode text are written by
// UpdateUI as the popup opens, so the state has to be chosen before that.
PopupPlay& PopupPlay::SetState(State state) {
    state_ = state;
    goInfo_->Shown(state == State::Start);
    play_->SetText(state == State::Start ? "Play" : "Try Again");
    return *this;
}

void PopupPlay::OnEnabled() {
    // OnDisabled has to unsubscribe with the same binding, so the two lines change together.
    Messenger::Subscribe<ReactiveSuperVIP>(superVip_->Bind(&SuperVipProgress::OnBuySuperVIPPack));
}

void PopupPlay::OnDisabled() {
    Messenger::UnSubscribe<ReactiveSuperVIP>(superVip_->Bind(&SuperVipProgress::OnBuySuperVIPPack));
    // ShowTimers adds both timers again under the same keys at the next opening.
    WrapperTime::Remove(kBonusSlotTimer);
    WrapperTime::Remove(kDoubleTimer);
}

Routine PopupPlay::OnShowPopup() {
    // OnShow has to run first, because its answer decides whether the panel moves up by 150 to
    // make room for the strip.
    goMain_->At(0, bannerManager_->OnShow() ? 150 : 0);
    UpdateUI();
    co_return;
}

void PopupPlay::UpdateUI() {
    const DifficultyLook look = LookOf(GameContext::WrapperLevel().CurrentDifficulty());
    const bool failed = state_ == State::TryAgain;
    goMain_->title->SetTone(look.tone);
    goMain_->title->SetText(fmt::format("Level {}", GameContext::LevelCurrent()));
    picture_->SetSprite(failed ? Icon::LifeBroken : look.icon);
    textMode_->SetText(failed ? "Level failed" : look.name);
    kit::SetEdge(*textMode_, kit::EdgeOf(failed ? kit::Red : look.tone));
    ShowTimers();
    superVip_->Refresh();
    ShowWinStreak();
}

void PopupPlay::ShowTimers() {
    RunTimer(*goBonusSlot_, kBonusSlotTimer, GameContext::WrapperLevel().Data().timeEndBonusSlot,
             &TimeExtension::ToTime);
    RunTimer(*goX2Tag_, kDoubleTimer, FeatureHooks::Instance().doubleEndTime(), &TimeExtension::ToTimeMinute);
}

void PopupPlay::ShowWinStreak() {
    const WrapperLevel& player = GameContext::WrapperLevel();
    const int streak = player.Data().winStreak;
    Animator& chest = streakChest_->Clips();
    chest.SetSkin(ChestView::StreakSkin(streak));
    // Without a streak the chest idles closed for good. With one, the closed clip plays once and
    // gives way to the queued opening.
    chest.Play("idle_close", {.loop = streak == 0});
    if (streak > 0) chest.Queue("open");
    // The cast matters: integer division would give 0 for every streak below the full one.
    imageFillBar_->SetValue(static_cast<float>(streak) / WrapperLevel::kMaxWinStreak);
    imageFillBar_->SetText(fmt::format("{}/{}", streak, WrapperLevel::kMaxWinStreak));

    goUnlocked_->SetActive(player.IsUnlockWinStreak());
    goUnlockLevel_->SetActive(!player.IsUnlockWinStreak());
    textUnlockLevel_->SetText(fmt::format("Unlock Level {}", player.LevelUnlockWinStreak()));
}

bool PopupPlay::IsShowAds() {
    // Campaign users qualify at any level, others only from the configured level on.
    return GameContext::IsAppsFlyerAdsCampaignID() ||
           GameContext::LevelCurrent() >= GameContext::GetDataAB(KeyDataConfig::levelShowInter);
}

void PopupPlay::LogLevelFailed() {
    const GameManager* game = GameManager::Instance();
    // Reports a duration of 0 when no level scene is open.
    LogLumetrix::LogLevel(GameContext::LevelCurrent(), game ? game->timeDuration : 0, 1, "Normal", LevelStatus::Fail);
}

void PopupPlay::OnClickInfoWinStreak() {
    SoundManager::Play(SoundKey::TapButton);
    if (!isLeaving_) PopupWinStreak::ShowReplace(true);
}

void PopupPlay::OnClickPlay() {
    SoundManager::Play(SoundKey::TapButton);
    if (isLeaving_) return;
    // Checked before `isLeaving_` is set, so the player can press Play again after the offer of
    // lives.
    if (GameDataCenter::GetOrCreate<WrapperLive>().IsEmptyLive()) return FeatureHooks::Instance().offerLives();
    isLeaving_ = true;
    // `isLeaving_` stays set on this path, so further presses are ignored while the ad and the
    // restart run their course.
    if (state_ == State::TryAgain) return TryAgain();
    // With no level to open the player stays here, and the popup answers its buttons again.
    if (!GameContext::WrapperLevel().Play()) return void(isLeaving_ = false);
    FeatureHooks::Instance().onPlayPressed();
}

void PopupPlay::TryAgain() {
    FeatureHooks::Instance().onTryAgain.RaiseGuarded("try again");
    // Players outside the campaign are always counted. A campaign user is counted up to level 3,
    // and from level 4 on a retry neither raises the retry count nor lowers the Elo, but asks for
    // an interstitial every time.
    const bool counted =
        !GameContext::IsAppsFlyerAdsCampaignID() || GameContext::LevelCurrent() < kFirstCampaignRetryLevel;
    const Action restart = Bind([counted] {
        // The report reads the level and its playing time from the attempt that has just ended, so
        // it has to come before Play.
        LogLevelFailed();
        if (counted) EloManager::CalculateElo(EloManager::Result::Lose);
        GameContext::WrapperLevel().Play();
    });
    if (!counted) return ShowInterstitialThen(AdsManager::IntersWhere::TryAgain, true, restart);

    const int retries = CountRetry();
    // Every second retry asks for an ad: counts 1 and 3 pass without one, 2 and 4 show it if
    // IsShowAds agrees. Since quitting also raises the count, a quit in between shifts the rhythm.
    ShowInterstitialThen(AdsManager::IntersWhere::TryAgain, retries > 0 && retries % 2 == 0 && IsShowAds(), restart);
    FeatureHooks::Instance().onPlayPressed();
}

void PopupPlay::OnClickBack() {
    if (isLeaving_) return;
    // Nothing has been lost yet in the start state, so closing costs neither a retry nor Elo.
    if (state_ == State::Start) return BasePopup::OnClickBack();
    isLeaving_ = true;
    ShowInterstitialThen(AdsManager::IntersWhere::QuitLevel, IsShowAds(), Bind(&PopupPlay::OnBackWhenTryAgain));
    // The retry and the loss are recorded from the press itself, not in the callback, so they do
    // not depend on how the ad ends.
    CountRetry();
    EloManager::CalculateElo(EloManager::Result::Lose);
}

void PopupPlay::OnBackWhenTryAgain() {
    // Comes before the scene change, because the duration is read from the open level's
    // GameManager.
    LogLevelFailed();
    // Home is reached only above the threshold: with levelToHome at 5, level 6 goes home and level
    // 5 loads the game scene again.
    LoadSceneManager::LoadScene(GameContext::levelToHome() < GameContext::LevelCurrent() ? SceneNames::kHome
                                                                                         : SceneNames::kGame);
    SoundManager::Instance().StopMusic();
}

}  // namespace lanehop
