/*
 * Marks the game as paused from the dialog's construction until it leaves the scene, and turns its
 * buttons into calls on the battle. Each button's handler takes the dialog away and leaves the
 * rest to `gamelayer`.
 */
#include "menus/PauseLayer.h"

#include "audio/Audio.h"
#include "battle/GameLayer.h"
#include "core/Log.h"
#include "data/GameConfig.h"
#include "data/Globals.h"
#include "host/Services.h"
#include "services/Analytics.h"
#include "shell/Sounds.h"

namespace lw::game {

const ScreenFile screens::kPause{"PauseScene.ccbi", "PauseScene", PauseLayerLoader::loader()};

PauseLayer::PauseLayer() {
    gameConfig().setIsPuaseGame(true);
}

void PauseLayer::bind(Bindings& layout) {
    AudioSwitchesLayer::bind(layout);
    layout.button("mPauseContinueClicked", this, &PauseLayer::onContinueClicked);
    layout.button("mRestartClicked", this, &PauseLayer::onRestartClicked);
    layout.button("mBackClicked", this, &PauseLayer::onBackMainClicked);
}

void PauseLayer::onExit() {
    AudioSwitchesLayer::onExit();
    gameConfig().setIsAndroidBack(true);
    gameConfig().setIsPuaseGame(false);
}

void PauseLayer::soundValueChanged(bool on) {
    saveBoolDataByKey(KEY_SOUND_ON, on);
    // Cuts off the effects that are already sounding, which the stored setting is not relied on to
    // do.
    if (!on) audio().stopAllEffects();
}

// Switching the music on must not let it play under the dialog, so it is paused again at once.
// onContinueClicked resumes it.
void PauseLayer::musicValueChanged(bool on) {
    switchMusic(on, music::kBattle);
    if (on) audio().pauseBackgroundMusic();
}

// The dialog is a child of the battle, so `gamelayer` is set whenever one of its buttons is pressed.

void PauseLayer::onContinueClicked() {
    audio().resumeBackgroundMusic();
    playSound(sound::kClick);
    gamelayer->resumeGame();
    removeFromParent();
    gamelayer->setButtonsEnabled(true);
}

void PauseLayer::onRestartClicked() {
    playSound(sound::kClick);
    removeFromParent();
    gamelayer->rePlay();
}

void PauseLayer::onBackMainClicked() {
    // Leaving counts as a failed level: on level 7 the name reported is "level7".
    analytics().failLevel(formatted("level%d", currentLevel()));
    playSound(sound::kBack);
    removeFromParent();
    gamelayer->backMainMeum();
}

}  // namespace lw::game
