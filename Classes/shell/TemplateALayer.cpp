/*
 * Runs the menu hub around a stack of sub-screens. onEnter creates the stack, publishes it and the
 * hub through globals, and opens the sub-screen of the stored mode; backHandle later unwinds the
 * stack one step at a time. The coin count is read from the save on every update, so sub-screens
 * can spend coins without telling the hub.
 */
#include "shell/TemplateALayer.h"

#include "battle/ParallaxLayer.h"
#include "core/Log.h"
#include "data/Globals.h"
#include "host/Services.h"
#include "input/Input.h"
#include "shell/Pictures.h"
#include "shell/Sounds.h"

namespace lw::game {
namespace {

// Below kSubScreenZOrder, so the map at -120 stays behind the sub-screens at -100.
constexpr int kMapZOrder = -120;
constexpr float kMapSpeed = 100;
constexpr float kCloudSpeed = 200;

}  // namespace

const ScreenFile screens::kHub{"TemplateSceneA.ccbi", "TemplateSceneA", TemplateALayerLoader::loader()};

TemplateALayer::TemplateALayer() {
    logLine("init");
    enableKeys();
}

void TemplateALayer::bind(Bindings& layout) {
    layout.member("mCoinCountLable", mCoinCountLable);
    layout.button("mBackControl", this, &TemplateALayer::backHandle);
}

void TemplateALayer::onNodeLoaded() {
    logLine("onNodeLoaded");
}

void TemplateALayer::onEnter() {
    ScreenSwitchLayer::onEnter();
    scheduleUpdate();
    showCoins();
    // The stack and both globals must be set before openStoredMode, because a sub-screen puts
    // itself on the stack as it is created.
    mSubScreens = ObjectArray<ScreenBaseLayer>::create();
    m_pobScenesStack = mSubScreens.get();
    templateALayer = this;
    addBackdrop();
    openStoredMode();
}

void TemplateALayer::addBackdrop() {
    ParallaxLayer* map = ParallaxLayer::create(ParallaxLayer::randomMap());
    addChild(map, kMapZOrder);
    map->setMapSpeed(kMapSpeed, kCloudSpeed);
    map->DriveBackground();
}

// In any other mode the stack stays empty, and the first back step leads to the title.
void TemplateALayer::openStoredMode() {
    if (isGameMode(kLevelMode)) {
        addLevelLayer(screens::kLevelMap);
    } else if (isGameMode(kBossMode)) {
        addLayer(screens::kBossMode);
    } else if (isGameMode(kStrengthenMode)) {
        addLayer(screens::kUpgrade);
    }
}

void TemplateALayer::onEnterTransitionDidFinish() {
    // Waits for the end of the transition, as the outgoing scene needs its pictures while it
    // fades.
    dropUnusedPictures();
    ScreenSwitchLayer::onEnterTransitionDidFinish();
}

void TemplateALayer::update(float /*seconds*/) {
    showCoins();
}

void TemplateALayer::showCoins() {
    mCoinCountLable->setText(std::to_string(getDataByKey(KEY_COINS)));
}

void TemplateALayer::keyMenuClicked() {
    logLine("Android- keyMenuClicked!");
}

void TemplateALayer::openLoadingLayer() {
    dropUnusedPictures();
    replaceLayer(screens::kLoading);
}

void TemplateALayer::enterReadyLayer() {
    addLayer(screens::kPreparation);
}

void TemplateALayer::backHandle() {
    playSound(sound::kBack);
    // Counted before anything closes. With two sub-screens, A and B, depth is 2: B closes, A at
    // index 0 adds its copy to give A and the copy, and closing the old A leaves the copy alone.
    const std::size_t depth = mSubScreens->size();
    if (depth > 0) close(mSubScreens->at(depth - 1));
    if (depth <= 1) return openMainMenuLayer(screens::kMainMenu);

    ScreenBaseLayer* previous = mSubScreens->at(depth - 2);
    previous->backOpenLayer();
    close(previous);

    // The fresh copy's buttons are the newest, and would take touches through an overlay that is still open.
    for (const Node* child : children()) {
        if (child->zOrder() == kOverlayZOrder) input().askFirst(*child);
    }
}

void TemplateALayer::close(ScreenBaseLayer* subScreen) {
    subScreen->removeFromParent();
    mSubScreens->remove(subScreen);
}

}  // namespace lw::game
