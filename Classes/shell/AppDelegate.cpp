/*
 * Starts the game and carries it through changes between foreground and background. Launch sets up
 * analytics, the search path and the design width, and then shows the splash screen. Going to the
 * background halts the animation and the audio, and coming back starts both again.
 */
#include "shell/AppDelegate.h"

#include <cstdlib>

#include "audio/Audio.h"
#include "battle/GameLayer.h"
#include "data/GameConfig.h"
#include "data/Globals.h"
#include "host/Services.h"
#include "scene/Director.h"
#include "scene/Scheduler.h"
#include "services/Analytics.h"
#include "services/Package.h"
#include "shell/ScreenSwitchLayer.h"

namespace lw::game {
namespace {

constexpr float kDesignWidth = 640;
constexpr const char* kAnalyticsChannel = "vanto_qrtm10014";

void startAnalytics() {
    scheduler().everyStep([](float seconds) { analytics().mainLoop(seconds); });
    const char* key = std::getenv("LANTERNWING_ANALYTICS_KEY");
    analytics().start(key ? key : "", kAnalyticsChannel);
}

}  // namespace

bool AppDelegate::applicationDidFinishLaunching() {
    startAnalytics();
    package().setSearchPaths({"Published-iOS"});
    // The search path and the width are set before the splash is loaded, since its layout and
    // pictures depend on them.
    director().setDesignWidth(kDesignWidth);

    Node* splash = ScreenSwitchLayer::getNodeLayer(screens::kSplash);
    director().replaceScene(Scene::around(splash));
    return splash != nullptr;
}

void AppDelegate::applicationDidEnterBackground() {
    analytics().enterBackground();
    director().stopAnimation();
    audio().pauseBackgroundMusic();
    audio().pauseAllEffects();
    // A battle is paused only if one exists, it is not already paused and the getIsRegration flag
    // is set.
    if (gamelayer && !gameConfig().getIsPuaseGame() && gameConfig().getIsRegration()) gamelayer->pause();
}

void AppDelegate::applicationWillEnterForeground() {
    analytics().enterForeground();
    director().startAnimation();
    audio().resumeBackgroundMusic();
    audio().resumeAllEffects();
}

}  // namespace lw::game
