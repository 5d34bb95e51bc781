/*
 * Turns the boss's stored difficulty into two locks and passes the player's choice on to the
 * fight. onNodeLoaded works out what is open, the three buttons lead to choose, and choose closes
 * the boss screen, stores the choice as the complex tag and opens the preparation screen.
 */
#include "menus/ComplexityLayer.h"

#include "data/Documents.h"
#include "data/GameConfig.h"
#include "data/Globals.h"
#include "menus/BossModeLayer.h"
#include "shell/Sounds.h"
#include "shell/TemplateALayer.h"

namespace lw::game {

const ScreenFile screens::kDifficulty{"ComplexityLayer.ccbi", "ComplexityLayer",
                                      ComplexityLayerLoader::loader()};

void ComplexityLayer::bind(Bindings& layout) {
    layout.member("mMediumLockVar", mMediumLockVar);
    layout.member("mHardLockVar", mHardLockVar);
    layout.button("onEasyClicked", this, &ComplexityLayer::onEasyclicked);
    layout.button("onMediumClicked", this, &ComplexityLayer::onMediumclicked);
    layout.button("onHardClicked", this, &ComplexityLayer::onHardclicked);
    layout.button("onCloseClicked", this, &ComplexityLayer::onCloseclicked);
}

void ComplexityLayer::onNodeLoaded() {
    // Whatever a damaged save holds counts as easy.
    const int boss = getDataByKey(KEY_BOSS_MODE_BOSS);
    const int stored = boss >= 1 && boss <= kBossCount ? getDataByKey(BOSS_COMPLEXITY[boss - 1]) : kEasy;
    // A stored 3 opens medium and hard, 2 opens medium alone, and 0, 1 or 7 open neither.
    mHardOpen = stored == kHard;
    mMediumOpen = mHardOpen || stored == kMedium;

    mMediumLockVar->setVisible(!mMediumOpen);
    mHardLockVar->setVisible(!mHardOpen);
}

void ComplexityLayer::onCloseclicked() {
    playSound(sound::kCancel);
    removeFromParent();
}

void ComplexityLayer::choose(Difficulty difficulty, bool open) {
    playSound(sound::kClick);
    // A tap on a locked difficulty clicks but leaves the dialog open.
    if (!open) return;

    removeFromParent();
    if (bossModeLayer) bossModeLayer->removeFromParent();
    // The boss screen's constructor sets this tag to 0, so going back there forgets the choice.
    gameConfig().setComplexTag(difficulty);
    if (templateALayer) templateALayer->openLayer(screens::kPreparation);
}

}  // namespace lw::game
