/*
 * Plays the timeline that the guide tag names, then on confirmation runs down a table of gifts,
 * credits the row for the stored tutorial stage, moves the stage on and closes.
 */
#include "menus/GuideLayer.h"

#include "core/Log.h"
#include "data/GameConfig.h"
#include "data/TutorialSteps.h"

namespace lw::game {
namespace {

struct Gift {
    int stage;
    int coins;
    int transformItems;
    int reviveItems;
};

// GuideLayer.ccbi shows the same figures.
constexpr Gift kGifts[] = {
    {tutorial::kGiftAfterLevel1, 500, 1, 0},
    {tutorial::kGiftBeforeLevel2, 800, 0, 1},
    {tutorial::kGiftAfterLevel2, 1000, 1, 0},
    {tutorial::kGiftBeforeLevel3, 1500, 1, 1},
};

}  // namespace

const ScreenFile screens::kGuideReward{"GuideLayer.ccbi", "GuideLayer", GuideLayerLoader::loader()};

void GuideLayer::bind(Bindings& layout) {
    layout.button("onGuiderSureClicked", this, &GuideLayer::onSureClicked);
}

void GuideLayer::onEnterTransitionDidFinish() {
    ModalLayer::onEnterTransitionDidFinish();
    runTimeline(formatted("guider0%d", gameConfig().getGuideTag()));
}

void GuideLayer::onSureClicked() {
    for (const Gift& gift : kGifts) {
        // A stage without a row pays nothing, yet the dialog still closes and the stage still
        // moves on.
        if (gift.stage != getDataByKey(KEY_GUIDE_STAGE)) continue;
        addToData(KEY_COINS, gift.coins);
        addToData(KEY_TRANSFORM_ITEMS, gift.transformItems);
        addToData(KEY_REVIVE_ITEMS, gift.reviveItems);
    }
    // This has to follow the loop, which reads the stage again for each row: raised inside it, the
    // stage could match a later row and pay twice.
    addToData(KEY_GUIDE_STAGE, 1);
    removeFromParent();
}

}  // namespace lw::game
