/*
 * Checks the clip names, the pool of sound sources, the background music and the stored switches.
 * Most cases read the log of recently played clips, which the fixture clears first so that exact
 * lists can be compared. The managers read their stored settings when first used, so a case must
 * write its preferences before it touches either of them.
 */
#include <gmock/gmock.h>

#include "engine/base/time.h"
#include "engine/io/prefs.h"
#include "platform/haptics.h"
#include "support/engine_test.h"
#include "toolkit/sound/setting_manager.h"
#include "toolkit/sound/sound_manager.h"

namespace lanehop {
namespace {

class Sound : public EngineTest {
protected:
    Sound() { Audio::ForgetRecentlyPlayed(); }
};

TEST_F(Sound, EveryKeyHasAClip) {
    using namespace SoundNames;
    std::vector<std::string> names = {kCannonFire, kJumpIn,    kJumpOut,   kJumpFall,   kWaterBreak,
                                      kTearPaper,  kMergeItem, kWheelSpin, kWheelClaim, kComplimentBackground};
    // The keys are listed from the enum's description at compile time, so a new key is checked
    // without a change here.
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<SoundKey>>(
        [&](auto key) { names.push_back(SoundName(key.value)); });
    for (int i = 1; i <= 2; ++i) names.push_back(SoundName(SoundKey::CantMove, i));
    // Passenger sounds are numbered from 1 and compliments from 0, hence the i - 1.
    for (int i = 1; i <= 11; ++i)
        names.insert(names.end(), {SoundName(SoundKey::PassengerGetInCar, i), Compliment(i - 1)});
    for (const std::string& name : names) EXPECT_TRUE(AudioClip(name)) << name;
}

TEST_F(Sound, SourcesAreAddedOnlyWhileAllAreBusy) {
    const auto playSix = [] {
        // At 2 a clip plays twice as fast and frees its source after half its length, which is the
        // wait used further down.
        for (int i = 0; i < 6; ++i) SoundManager::Play(SoundKey::WinGame, 2);
    };
    playSix();
    // No clip has this name, so it neither takes a seventh source nor enters the log.
    SoundManager::Play(SoundName(SoundKey::PassengerGetInCar, -3));
    EXPECT_EQ(SoundManager::Instance().SourceCount(), 6);
    EXPECT_THAT(Audio::RecentlyPlayed(), testing::Each("WinGame"));

    // Sounds go on while game time stands still, so the six sources are free again and are reused.
    Time::SetScale(0);
    RunSeconds(AudioClip("WinGame").Length() / 2 + 0.05);
    playSix();
    EXPECT_EQ(SoundManager::Instance().SourceCount(), 6);
}

TEST_F(Sound, MusicFollowsTheLevelAndIsNeverInterrupted) {
    SoundManager& sound = SoundManager::Instance();
    sound.soundData.listKeyBG = {{0, "Tap"}, {20, "Coin"}, {50, "Glide"}};
    // The row with the highest start not above the level is chosen: 19 gives Tap, 20 gives Coin
    // and 75 gives Glide.
    for (const int level : {19, 20, 75}) {
        sound.PlayMusicBG(level);
        RunSeconds(3);
        // Neither this nor the resume may restart music that is playing, or the log would hold
        // extra entries.
        sound.PlayMusicBG(0);
        sound.ResumeMusic();
        sound.StopMusic();
    }
    // After a stop, resuming starts the last track again, which is the second Glide.
    sound.ResumeMusic();
    EXPECT_THAT(Audio::RecentlyPlayed(), testing::ElementsAre("Tap", "Coin", "Glide", "Glide"));
}

TEST_F(Sound, SwitchesAreStoredAndHoldFromTheFirstSound) {
    Prefs::SetInt("MusicOn", 0);
    // A stored 2 counts as off.
    Prefs::SetInt("VibrateOn", 2);
    const SoundManager& sound = SoundManager::Instance();
    SettingManager& settings = SettingManager::Instance();
    EXPECT_TRUE(settings.SfxOn() && settings.ThemeOn());
    EXPECT_FALSE(Haptics::IsEnabled());
    EXPECT_EQ(sound.MusicOutput().Volume(), 0);

    settings.ChangeState(SettingManager::SettingType::SOUNDS);
    settings.ChangeState(SettingManager::SettingType::MUSIC);
    EXPECT_EQ(Prefs::GetInt("SfxOn", 1), 0);
    EXPECT_EQ(sound.SfxOutput().Volume(), 0);
    RunSeconds(0.25);
    // Sound effects fall silent at once, but music fades in and is only at half volume after a
    // quarter of a second.
    EXPECT_NEAR(sound.MusicOutput().Volume(), 0.5f, 1e-3f);
}

}  // namespace
}  // namespace lanehop
