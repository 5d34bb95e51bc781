/*
 * Turns the states given to heroAction() into a body, beams, timers and immunity. Each state ends
 * in showBody(), which swaps the looping picture, while mFireRestart decides whether createHero()
 * also restarts the fire, so a mere change of pose leaves it alone. A hit makes the hero immune
 * for two seconds. Death runs from playDeathAnimation() through a timed action to destroy(), which
 * hands over to GameLayer::gameRevive(). The globals mHero and gamelayer are shared with the
 * battle scene, so the order of those last steps matters.
 */
#include "battle/Hero.h"

#include <algorithm>

#include "battle/GameLayer.h"
#include "battle/HeroLaser.h"
#include "battle/ShakeAction.h"
#include "core/Log.h"
#include "data/Documents.h"
#include "data/GameConfig.h"
#include "host/Services.h"
#include "scene/Director.h"

namespace lw::game {
namespace {

constexpr int kBodyFrames = 3;
constexpr float kBodyFrameSeconds = 0.2f;
constexpr float kHitBoxSide = 25;
constexpr float kHitBoxLift = 5;  // of its bottom, above the body's centre
constexpr float kImmuneSeconds = 2;
constexpr float kShakeSeconds = 0.3f;
constexpr float kShakeStrength = 10;
constexpr float kDeathSeconds = 2;
constexpr float kDeathSpin = 500;
constexpr float kDeathY = -10;
constexpr float kBossFightY = 180;
constexpr float kMostHp = 1e6f;  // a damaged save may hold any bonus

void removeLasers() {
    if (!mHeroLaserArray) return;
    for (HeroLaser* laser : *mHeroLaserArray) laser->destroy();
    mHeroLaserArray->clear();
}

/// The end of a transformation lifts the immunity, so a hit can come while the last one still shakes.
void shakeScene() {
    Scene* scene = director().runningScene();
    scene->stopAllActions();  // a second shake would return the scene to where the first had thrown it
    scene->runAction(ShakeAction::create(kShakeSeconds, kShakeStrength));
}

}  // namespace

Hero::Hero() : mNumber(chosenHero()) {
    const HeroConfig config = readHeroConfigJson(heroDataJson, nameOf(mNumber)).at(0);
    gameConfig().setBulletLevel(attackLevel());
    gameConfig().setDamageCoefficient(config.damageCoefficient);
    const float hp = static_cast<float>(config.hp) + getFloatDataByKey(KEY_HP_BONUS);
    // Clamped before the cast, as a float outside the range of int has no defined conversion. A
    // base of 4 with a bonus of 1.5 gives 5.
    mMaxHp = static_cast<int>(std::clamp(hp, 1.0f, kMostHp));
}

void Hero::heroAction(ActionState state) {
    // playDeathAnimation() sets mIsDying before the battle asks for Standby, so that state has to
    // pass.
    if (mIsDying && state != ActionState::Standby) return;
    mActionState = state;
    const Form form = gameConfig().getIsRegration() ? Form::Transformed : Form::Normal;
    switch (state) {
        case ActionState::Standby: return standBy();
        case ActionState::Attack: return attack();
        case ActionState::Transformed:
            gameConfig().setIsRegration(true);
            mFireRestart = true;
            return createHero(Form::Transformed, Pose::Straight, false);
        case ActionState::BankLeft: return createHero(form, Pose::Banking, false);
        case ActionState::BankRight: return createHero(form, Pose::Banking, true);
        case ActionState::Straight: return createHero(form, Pose::Straight, false);
    }
}

void Hero::standBy() {
    removeLasers();
    // Also in its last half second, which would else end in an attack. A cut-in always plays to its end.
    if (gamelayer && !gameConfig().getDuringRegration()) gamelayer->removeHeroRegration();
    isProtected = true;
    unscheduleTimers();
    showBody(Form::Normal, Pose::Straight, false);
}

void Hero::attack() {
    removeLasers();
    isHurt = false;
    mFireRestart = true;
    createHero(Form::Normal, Pose::Straight, false);
    if (!isShow) isProtected = false;
}

void Hero::createHero(Form form, Pose pose, bool unmirrored) {
    showBody(form, pose, unmirrored);
    // Poses of the moving finger leave the timers running, so the fire keeps its rhythm; only a
    // set mFireRestart replaces them, and it is used up here.
    if (!std::exchange(mFireRestart, false)) return;
    unscheduleTimers();
    if (!isShow) startFiring();
}

// Every move of the finger names a pose. A body that already has it stays, so that its wings keep beating.
void Hero::showBody(Form form, Pose pose, bool unmirrored) {
    // The doubled percent sign leaves a %d for the frame number: normal and banking give a pattern
    // ending in 1_2_0%d.png, whose first frame ends in 1_2_01.png.
    const std::string frames =
        formatted("%s%d_%d_0%%d.png", nameOf(mNumber), static_cast<int>(form), static_cast<int>(pose));
    if (frames != mBodyFrames) {
        if (mBodySprite) mBodySprite->removeFromParent();
        mBodyFrames = frames;
        mBodySprite = ccAnimationLoader(formatted(frames, 1), frames, kBodyFrameSeconds, kBodyFrames);
        setHeroWidth(mBodySprite->contentSize().width);
        setHeroHeight(mBodySprite->contentSize().height);
        addChild(mBodySprite);
    }
    // Set even when the body stays, because left and right banking share the same pictures.
    mBodySprite->setFlipX(!unmirrored);
}

void Hero::heroShowBattle(std::string_view name, CollisionLayer* layer) {
    mCollisionLayer = layer;
    unscheduleTimers();
    stopAllActions();
    helpCreateHero(name);
}

void Hero::helpCreateHero(std::string_view name) {
    mNumber = heroNamed(name);
    showBody(Form::Normal, Pose::Straight, true);
}

// A fixed square, whatever the picture's size: before the transform it spans -12.5 to 12.5 across
// and 5 to 30 up.
Rect Hero::coolideRect() const {
    return toWorld().apply(Rect{-kHitBoxSide / 2, kHitBoxLift, kHitBoxSide, kHitBoxSide});
}

void Hero::hurt() {
    gamelayer->screenHurtRed();
    shakeScene();
    mBodySprite->runAction(repeat(thereAndBack(tintBy(0.1f, 0, -255, -255)), 2));
    isHurt = true;
    runAction(sequence(delay(kImmuneSeconds), call(this, &Hero::hurtCallFun)));
}

void Hero::playDeathAnimation() {
    if (std::exchange(mIsDying, true)) return;
    gamelayer->heroStandbyMethod();
    // Also drops the pending hurtCallFun() and any flight that would fight the fall.
    stopAllActions();
    runAction(sequence(spawn(scaleTo(kDeathSeconds, 0), rotateBy(kDeathSeconds, kDeathSpin),
                             moveTo(kDeathSeconds, {position().x, kDeathY})),
                       call(this, &Hero::destroy)));
}

void Hero::destroy() {
    removeFromParent();
    // Cleared before gameRevive(), which may spawn a new hero at once; clearing it afterwards
    // would lose that one.
    mHero = nullptr;
    gamelayer->gameRevive();
}

void Hero::heroReturnToPoint() {
    runAction(moveTo(1, {winSize.width / 2, kBossFightY}));
}

}  // namespace lw::game
