/*
 * Scripts the hero's flights as action sequences that the sprite runs on itself, with callbacks
 * between the moves that hand control to the battle. An entrance lights a tagged flame, soars to a
 * peak, sinks to cruising height and then starts the fight or leaves the stage. The callbacks that
 * start or end the battle use gamelayer directly, so it must be set by the time they run.
 */
#include "battle/UnitSprite.h"

#include "battle/GameLayer.h"
#include "battle/Hero.h"
#include "shell/Animations.h"

namespace lw::game {
namespace {

constexpr int kFlameZOrder = 100;
constexpr Point kFlameOffset{0, -130};
constexpr float kFlameScale = 2;

// Heights are shares of the window's.
constexpr float kPeakHeight = 0.5f;
constexpr float kCruisingHeight = 0.2f;
constexpr float kPartnerExitHeight = 0.7f;

constexpr Point kBob{0, 5};
constexpr float kExitOvershoot = 300;
constexpr float kPartnerOvershoot = 80;
constexpr float kCruisingMapSpeed = 150;
constexpr float kCruisingCloudSpeed = 300;

/// Shoots up to `peak` and bobs there.
Action* soarTo(Point peak) {
    // The bob goes 5 points up and back, so the next move starts from the peak itself.
    return sequence(moveTo(0.5f, peak), delay(0.2f), thereAndBack(moveBy(0.1f, kBob)));
}

Action* sinkToCruise(float x) {
    // In a window 1000 points high, the hero cruises at y = 200, after a peak at 500 in the two
    // solo entrances.
    return moveTo(0.8f, {x, winSize.height * kCruisingHeight});
}

}  // namespace

Sprite* UnitSprite::ccAnimationLoader(const std::string& firstFrame, const std::string& pattern,
                                      float secondsPerFrame, int count) {
    return loopingSprite(firstFrame, pattern, secondsPerFrame, count);
}

void UnitSprite::zoomOutAndInRF(Node* node, float seconds, float factor) {
    node->runAction(repeatForever(pulse(seconds, factor)));
}

void UnitSprite::zoomOutAndIn(Node* node, float seconds, float factor) {
    node->runAction(pulse(seconds, factor));
}

void UnitSprite::heroEnterAction() {
    const float x = position().x;
    lightFlame();
    // removeThunder comes right after the peak, so the flame is out and the map has slowed before
    // the hero sinks. The battle hears of the arrival only after a further second at cruising
    // height.
    runAction(sequence(soarTo({x, winSize.height * kPeakHeight}), call(this, &UnitSprite::removeThunder),
                       sinkToCruise(x), delay(1), call(this, &UnitSprite::callGameLayer)));
}

void UnitSprite::reviveEnter() {
    const float x = position().x;
    lightFlame();
    // Unlike the first entrance, the flame burns until the hero has sunk and waited a second. The
    // flight then ends in heroStartAttack, so onHeroFlyCallBack is not called from here.
    runAction(sequence(soarTo({x, winSize.height * kPeakHeight}), sinkToCruise(x), delay(1),
                       call(this, &UnitSprite::removeThunder), call(this, &UnitSprite::heroStartAttack)));
}

void UnitSprite::heroExit() {
    runAction(sequence(moveTo(1, {position().x, winSize.height + kExitOvershoot}),
                       call(this, &UnitSprite::gameOver)));
}

void UnitSprite::herosEnterAction(Point peak, int mode) {
    const auto [width, height] = winSize;
    const auto leaveFor = [](Point exit) { return moveTo(0.5f, exit); };
    const auto vanish = [this] { return call(this, &UnitSprite::removeHeros); };

    lightFlame();
    Action* ending = nullptr;
    switch (mode) {
        case 1:
            ending = sequence(leaveFor({-kPartnerOvershoot, height * kPartnerExitHeight}), vanish());
            break;
        case 2: ending = sequence(leaveFor({0, height + kPartnerOvershoot}), vanish()); break;
        // Part 3 stays, so only its flame goes. It does not pass through removeThunder, which
        // leaves the map speed alone.
        case 3: ending = call(this, &UnitSprite::removeHeroChilds); break;
        case 4:
            ending = sequence(leaveFor({width + kPartnerOvershoot, height * kPartnerExitHeight}), vanish());
            break;
        case 5:
            // The battle is called before vanish, because vanish takes this sprite, on which both
            // callbacks run, off its parent.
            ending = sequence(leaveFor({width, height + kPartnerOvershoot}), delay(0.5f),
                              call(this, &UnitSprite::callGameLayer), vanish());
            break;
        default: return;
    }
    // position().x is read while the sequence is built, before any move, so the hero sinks back to
    // the column it started from even when the peak lies at another x.
    runAction(sequence(soarTo(peak), sinkToCruise(position().x), delay(0.5f), ending));
}

void UnitSprite::lightFlame() {
    Sprite* flame = ccAnimationLoader("spurt01.png", "spurt0%d.png", 0.2f, 2);
    flame->setScale(kFlameScale);
    flame->setBlend(Blend::Additive);
    flame->setPosition(kFlameOffset);
    // The tag is how removeHeroChilds finds the flame again, as no pointer to it is kept.
    addChild(flame, kFlameZOrder, kFlameTag);
}

void UnitSprite::removeThunder() {
    // Without a battle there is no map to slow, and only the flame is put out.
    if (gamelayer) gamelayer->mBattleMap->setMapSpeed(kCruisingMapSpeed, kCruisingCloudSpeed);
    removeHeroChilds();
}

void UnitSprite::removeHeroChilds() {
    removeChildByTag(kFlameTag);
}

void UnitSprite::callGameLayer() {
    gamelayer->mRegrationButtonVar->setEnabled(true);
    gamelayer->onHeroFlyCallBack();
}

void UnitSprite::heroStartAttack() {
    gamelayer->resumeTouch();
    // A battle may already be won when the entrance ends: touch is resumed even then, but the
    // button is left as it is and the hero does not open fire.
    if (gamelayer->isWon()) return;
    gamelayer->mRegrationButtonVar->setTouchable(true);
    gamelayer->mRegrationButtonVar->setEnabled(true);
    mHero->heroAction(Hero::ActionState::Attack);
}

void UnitSprite::gameOver() {
    gamelayer->gameWinFunc();
}

}  // namespace lw::game
