/*
 * Ties the game's flags to the life of the prompt: the pause flag is up between onEnter() and
 * onExit(), cancelling records that the revival was refused, and the destructor resets the tag
 * settings.
 */
#include "battle/GameReviveScene.h"

#include "core/Log.h"
#include "data/GameConfig.h"
#include "data/Globals.h"
#include "host/Services.h"
#include "services/Analytics.h"
#include "shell/Sounds.h"

namespace lw::game {

const ScreenFile screens::kRevive{"ReviveScene.ccbi", "ReviveScene", GameReviveSceneLoader::loader()};

GameReviveScene::~GameReviveScene() {
    gameConfig().resetTagConfigs();
}

void GameReviveScene::bind(Bindings& layout) {
    layout.button("mReviveCancleClicked", this, &GameReviveScene::onReviveCancleClicked);
}

void GameReviveScene::onEnter() {
    ModalLayer::onEnter();
    // While this is set, GameLayer::keyBackClicked() ignores the back key.
    gameConfig().setIsPuaseGame(true);
}

void GameReviveScene::onExit() {
    ModalLayer::onExit();
    gameConfig().setIsPuaseGame(false);
}

void GameReviveScene::onReviveCancleClicked() {
    playSound(sound::kCancel);
    analytics().failLevel(formatted("level%d", currentLevel()));
    mPropsBatchNode = nullptr;
    replaceLayer(screens::kHub);
    gameConfig().setIsCancelResurrection(true);
}

}  // namespace lw::game
