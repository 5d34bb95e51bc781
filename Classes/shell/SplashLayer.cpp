/*
 * Animates the title from onEnter until a touch begins, which freezes the word; lifting the finger
 * then replaces the scene with the main menu. The sprites come from bind, which has to run before
 * onEnter uses them.
 */
#include "shell/SplashLayer.h"

#include "core/Log.h"
#include "data/FirstRun.h"
#include "shell/Animations.h"
#include "shell/Sounds.h"

namespace lw::game {
namespace {

constexpr int kTouchPriority = 0;
constexpr float kBeatSeconds = 0.5f;
constexpr float kWordSwell = 1.1f;
constexpr Point kLogoBob{0, 5};

}  // namespace

const ScreenFile screens::kSplash{"SplashScene.ccbi", "SplashScene", SplashLayerLoader::loader()};

SplashLayer::SplashLayer() {
    logLine("Splaher");
    enableTouch(kTouchPriority);
}

SplashLayer::~SplashLayer() {
    logLine("~Splaher");
}

void SplashLayer::bind(Bindings& layout) {
    layout.member("mSplashWordVar", mSplashWordVar);
    layout.member("mSplashLogoVar", mSplashLogoVar);
}

void SplashLayer::onEnter() {
    // Comes before startMenuMusic, which reads the music switch from the save.
    writeFirstRunDefaults();
    zoomOutAndInRF(mSplashWordVar, kBeatSeconds, kWordSwell);
    mSplashLogoVar->runAction(bobForever(kBeatSeconds, kLogoBob));
    startMenuMusic();
    ScreenSwitchLayer::onEnter();
}

bool SplashLayer::onTouchBegan(const Touch& /*touch*/) {
    mSplashWordVar->stopAllActions();
    // Claims the touch; without this onTouchEnded would not be called.
    return true;
}

void SplashLayer::onTouchEnded(const Touch& /*touch*/) {
    cleanup();
    removeAllChildren();
    openMainMenuLayer(screens::kMainMenu);
}

}  // namespace lw::game
