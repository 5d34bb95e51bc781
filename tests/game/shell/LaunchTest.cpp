// From the launch to the main menu.
#include <cstdlib>

#include "audio/Audio.h"
#include "scene/Director.h"
#include "scene/Sprite.h"
#include "shell/Sounds.h"
#include "support/GameTest.h"

namespace lw::game {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

class Launch : public GameTest {
protected:
    // Captures only what the restart writes to stderr. GoogleTest allows one such capture at a
    // time, so calls must not be nested.
    std::string logOfRestart() {
        testing::internal::CaptureStderr();
        restart();
        return testing::internal::GetCapturedStderr();
    }
};

TEST_F(Launch, TakesTheAnalyticsKeyFromTheEnvironmentAndNeverLogsIt) {
    constexpr const char* kKey = "0123456789abcdef01234567";
    setenv("LANTERNWING_ANALYTICS_KEY", kKey, 1);
    EXPECT_THAT(logOfRestart(), AllOf(HasSubstr("vanto_qrtm10014, with a key"), Not(HasSubstr(kKey))));
    // The environment belongs to the whole process, so a key left behind would reach later
    // restarts too.
    unsetenv("LANTERNWING_ANALYTICS_KEY");
    EXPECT_THAT(logOfRestart(), HasSubstr("without a key"));
}

TEST_F(Launch, StartsTheMusicOnlyIfItsSwitchIsOn) {
    EXPECT_EQ(audio().backgroundMusic(), music::kMenu);
    saveBoolDataByKey(KEY_MUSIC_ON, false);
    EXPECT_THAT(logOfRestart(), HasSubstr("the encrption file exit"));
    EXPECT_FALSE(audio().isBackgroundMusicPlaying());

    saveBoolDataByKey(KEY_MUSIC_ON, true);
    audio().playBackgroundMusic(music::kBattle, true);
    // Battle music is playing here, and the call must not replace it with the menu's.
    startMenuMusic();
    EXPECT_EQ(audio().backgroundMusic(), music::kBattle) << "what plays already is left alone";
}

TEST_F(Launch, TheWordPulsesUntilAFingerComesDownAndTheMenuOpensAtOnceWhenItLifts) {
    const auto scales = [] {
        std::map<const Node*, float> all;
        for (const Sprite* sprite : findAll<Sprite>()) all[sprite] = sprite->scaleX();
        return all;
    };
    const auto atRest = scales();
    wait(0.5);
    const auto swollen = scales();
    // The word is recognised by its swelling, as the sprite at 1.1 times its scale at rest. The
    // lookup with at() throws if a sprite has appeared since the first snapshot.
    const auto word = std::ranges::find_if(swollen, [&atRest](const auto& entry) {
        return std::abs(entry.second - atRest.at(entry.first) * 1.1f) < 1e-4f;
    });
    ASSERT_NE(word, swollen.end());

    touchDown({5, 5});
    wait(0.25);
    // Read before the finger lifts, since the sprite belongs to the splash screen that is then
    // replaced.
    EXPECT_EQ(word->first->scaleX(), word->second);
    EXPECT_TRUE(isOnStage("SplashLayer"));
    touchUp({5, 5});
    EXPECT_TRUE(isOnStage("MainMenu"));
    EXPECT_FALSE(director().isChangingScene());
}

}  // namespace
}  // namespace lw::game
