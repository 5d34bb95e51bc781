/*
 * Plays a transformation as a chain of callbacks: the action that shows one stage ends by calling
 * the method that sets up the next. The sprite drawn on the hero is held in `mWorn` and swapped by
 * `wear`, so a stage has to call `wear` before it scales, places or animates `mWorn`. Of the two
 * flags in the game config, one is up for the cut-in alone and the other is cleared when the power
 * form ends. `removeRegration` closes the normal course and can also cut it short.
 */
#include "battle/HeroRegration.h"

#include <algorithm>

#include "battle/GameLayer.h"
#include "battle/Hero.h"
#include "core/Log.h"
#include "data/GameConfig.h"
#include "host/Services.h"
#include "shell/Animations.h"

namespace lw::game {
namespace {

constexpr int kDarkAlpha = 100;
constexpr int kDarkZOrder = -200;
constexpr float kFrameSeconds = 0.1f;
constexpr const char* kExplosion = "reExpoled%d.png";
constexpr int kCutInFrames = 16;
constexpr int kFinishFrames = 5;
constexpr float kPictureScale = 2;
constexpr float kPortraitHeight = 0.75f;  // of its top, as a share of the window's
constexpr float kPortraitOvershoot = 20;
constexpr float kSlideSeconds = 0.1f;
constexpr Point kRingOffset{0, -20};
constexpr Point kFinishOffset{0, 10};
constexpr float kBaseSeconds = 5;

}  // namespace

HeroRegration::HeroRegration(GameLayer& battle, Hero& hero)
    : mBattle(battle), mTransforming(&hero), mDarkLayer(ColorLayer::create(kBlack, kDarkAlpha)) {
    // The dark layer hangs on the battle, not on this node, so it needs its own removal in
    // `explodeCallfunc`.
    battle.addChild(mDarkLayer, kDarkZOrder);
    doHeroRegration();
}

void HeroRegration::doHeroRegration() {
    gameConfig().setDuringRegration(true);
    mBattle.mPauseButtonVar->setEnabled(true);
    createExpoled();
    createPlugin();
}

void HeroRegration::createPlugin() {
    const float top = winSize.height * kPortraitHeight;
    mPortrait = Sprite::createWithFrame(formatted("%s_regration.png", nameOf(chosenHero())));
    mPortrait->setScale(kPictureScale);
    mPortrait->setAnchor({0, 1});
    // Anchored at its top left corner, the portrait starts just past the right edge and then
    // slides to the left one.
    mPortrait->setPosition({winSize.width, top});
    mPortrait->runAction(moveTo(kSlideSeconds, {0, top}));
    addChild(mPortrait);
}

void HeroRegration::createExpoled() {
    wear(Sprite::createWithFrame(formatted(kExplosion, 1)));
    // Sixteen frames of 0.1 s set the length of the cut-in, since the next stage waits for the end
    // of this animation.
    mWorn->runAction(sequence(playFrames(kExplosion, kFrameSeconds, kCutInFrames),
                              call(this, &HeroRegration::explodeCallfunc)));
}

void HeroRegration::explodeCallfunc() {
    // The portrait only slides out of sight here; it stays a child until
    // `heroRecoveryExplodeCallFunc`.
    mPortrait->runAction(
        moveTo(kSlideSeconds, {-(winSize.width + kPortraitOvershoot), mPortrait->position().y}));
    mDarkLayer->removeFromParent();
    mBattle.resumeGame();
    mTransforming->heroAction(Hero::ActionState::Transformed);
    mTransforming->setIsHurt(false);
    createRing();
    gameConfig().setDuringRegration(false);

    // A bonus of 2.7 gives 7.7, cut to 7 seconds. A bonus below -5 is held at 0, so the delay
    // cannot be negative.
    const float seconds =
        std::trunc(std::max(getFloatDataByKey(KEY_TRANSFORM_TIME_BONUS) + kBaseSeconds, 0.0f));
    runAction(sequence(delay(seconds), call(this, &HeroRegration::cancelProtected),
                       call(this, &HeroRegration::heroRecoveryExplodeCallFunc)));
}

void HeroRegration::createRing() {
    wear(loopingSprite("regration_energyRing01.png", "regration_energyRing0%d.png", kFrameSeconds, 2));
    mWorn->setScale(kPictureScale);
    mWorn->setPosition(kRingOffset);
}

void HeroRegration::cancelProtected() {
    mTransforming->setIsProtected(false);
}

void HeroRegration::heroRecoveryExplodeCallFunc() {
    mPortrait->removeFromParent();
    // `startFiring` picks the normal or the transformed routine by this flag, so it is cleared
    // before the hero is put back to attacking.
    gameConfig().setIsRegration(false);
    createFinshExpoled();
}

void HeroRegration::createFinshExpoled() {
    // The first five frames run from 5 down to 1, which is why the sprite is created with picture
    // 5. They take half a second.
    SpriteFrames frames = spriteFrameCache().frames(kExplosion, kFinishFrames);
    std::ranges::reverse(frames);
    wear(Sprite::createWithFrame(formatted(kExplosion, kFinishFrames)));
    mWorn->setPosition(kFinishOffset);
    mWorn->runAction(sequence(animate(std::move(frames), kFrameSeconds),
                              call(this, &HeroRegration::heroRecoveryCallFunc)));
}

void HeroRegration::heroRecoveryCallFunc() {
    mTransforming->heroAction(Hero::ActionState::Attack);
    removeRegration();
}

void HeroRegration::removeRegration() {
    // Already cleared at the normal end, but not when the power form is cut short.
    gameConfig().setIsRegration(false);
    wear(nullptr);
    mTransforming->setIsHurt(false);
    mBattle.mRegrationButtonVar->setEnabled(true);
    mBattle.setTouchInput(true);
    mBattle.mHeroRegrationFnished();
    // Comes last because it may release this node.
    removeFromParent();
}

// The old sprite goes before the new one is added, so the hero wears at most one at a time.
void HeroRegration::wear(Sprite* next) {
    if (mWorn) mWorn->removeFromParent();
    mWorn = next;
    mTransforming->addChild(next);
}

}  // namespace lw::game
