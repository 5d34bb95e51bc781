/*
 * Turns a catalogue entry into a node tree and puts it on show, either as the new running scene or
 * as a child of the calling screen. Whatever takes a ScreenFile reaches the layout through read,
 * and the screens that need timelines pass through getNodeBtnLayer on the way. For a child, the
 * z-order decides whether it lies over or under the caller's own layout.
 */
#include "shell/ScreenSwitchLayer.h"

#include "host/Services.h"
#include "layout/LayoutReader.h"
#include "scene/Director.h"

namespace lw::game {
namespace {

constexpr float kFadeSeconds = 0.5f;

Layout read(const ScreenFile& screen) {
    LoaderLibrary loaders{{screen.name, screen.loader}};
    if (screen.secondName) loaders.emplace(screen.secondName, screen.secondLoader);
    return readLayout(screen.file, loaders);
}

}  // namespace

Node* ScreenSwitchLayer::getNodeLayer(const ScreenFile& screen) {
    return read(screen).root;
}

// The manager is handed over once the file has been read but before the screen joins a scene, so
// runTimeline does nothing while the layout is still loading. A null root, or one of another
// class, fails the cast and is returned as it is.
Node* ScreenSwitchLayer::getNodeBtnLayer(const ScreenFile& screen) {
    const Layout layout = read(screen);
    if (auto* root = dynamic_cast<ScreenSwitchLayer*>(layout.root))
        root->setAnimationManager(layout.animationManager);
    return layout.root;
}

Node* ScreenSwitchLayer::getAnimationNode(const std::string& file) {
    return readLayout(file).root;
}

AnimationManager* ScreenSwitchLayer::getAnimationManagers(const std::string& file) {
    const Layout layout = readLayout(file);
    addChild(layout.root);
    return layout.animationManager;
}

void ScreenSwitchLayer::replaceLayer(const ScreenFile& screen) {
    director().replaceScene(Scene::around(getNodeLayer(screen)), kFadeSeconds);
}

void ScreenSwitchLayer::openGameLayer(const ScreenFile& screen) {
    director().replaceScene(Scene::around(getNodeBtnLayer(screen)), kFadeSeconds);
}

void ScreenSwitchLayer::openMainMenuLayer(const ScreenFile& screen) {
    director().replaceScene(Scene::around(getNodeBtnLayer(screen)));
}

void ScreenSwitchLayer::openLayer(const ScreenFile& screen) {
    addChild(Scene::around(getNodeLayer(screen)), kOverlayZOrder, kDialogTag);
}

void ScreenSwitchLayer::openLotteryLayer(const ScreenFile& screen) {
    addChild(Scene::around(getNodeBtnLayer(screen)), kOverlayZOrder, kRewardTag);
}

void ScreenSwitchLayer::openGameWinLayer(const ScreenFile& screen) {
    addChild(Scene::around(getNodeBtnLayer(screen)), kOverlayZOrder);
}

void ScreenSwitchLayer::addLayer(const ScreenFile& screen) {
    addChild(Scene::around(getNodeLayer(screen)), kSubScreenZOrder);
}

void ScreenSwitchLayer::addLevelLayer(const ScreenFile& screen) {
    addChild(getNodeBtnLayer(screen), kSubScreenZOrder);
}

void ScreenSwitchLayer::runTimeline(const std::string& name) {
    if (mAnimationManager) mAnimationManager->runTimeline(name);
}

}  // namespace lw::game
