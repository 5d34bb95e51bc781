// The values of KEY_TUTORIAL_STEP. Each step is a text (GameIntroduce) or a pointer (NewbieGuide) that one
// screen puts up, and that moves the count on by one when the player taps it away.
#pragma once

namespace lw::game::tutorial {

enum Step : int {
    // The main menu, the level map and the preparation for level 1.
    kWelcomeText = 0,
    kPointAtLevelButton = 1,
    kPointAtLevel1 = 2,
    kPointAtStart = 3,
    // The first battle.
    kSteeringText = 4,
    kSlidingFinger = 5,
    kMonsterText = 6,
    kArrowOverMonster = 7,
    kPowerUpText = 8,
    kArrowOverPowerUp = 9,
    kTransformText = 10,
    kPointAtTransform = 11,
    // The summon screen, over the first victory.
    kSummonText = 12,
    kPointAtDraw = 13,
    kPointAtPrize = 14,
    kPointAtSummonBack = 15,  // moved on by the back button itself
    kPointAtVictoryBack = 16,
    // The level map, the preparation for level 2 and the upgrade screen.
    kPointAtLevel2 = 17,
    kUpgradeText = 18,
    kPointAtUpgradeScreen = 19,
    kPointAtUpgrade = 20,
    kPointAtUpgradeBack = 21,
    kFarewellText = 22,
    kPointAtLastStart = 23,

    kFinished = 1000,
};

/// The values of KEY_GUIDE_STAGE, each named after the moment at which its gift (GuideLayer) is due.
enum Stage : int {
    kGiftAfterLevel1 = 1,
    kGiftBeforeLevel2 = 2,
    kGiftAfterLevel2 = 3,
    kGiftBeforeLevel3 = 4,
};

}  // namespace lw::game::tutorial
