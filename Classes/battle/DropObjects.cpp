/*
 * Dresses a drop by its kind, then looks after it in every step: it homes in on the hero once it
 * is picked or a magnet runs, and otherwise is only kept between the window's sides. When it is
 * close enough in height it pays out and leaves both the global list and its parent. A magnet
 * works through a flag in the shared game settings, so it also draws drops that were not picked,
 * until a timer on the hero lowers the flag.
 */
#include "battle/DropObjects.h"

#include <algorithm>

#include "battle/GameLayer.h"
#include "battle/Hero.h"
#include "core/Log.h"
#include "data/GameConfig.h"
#include "shell/Animations.h"
#include "shell/Sounds.h"

namespace lw::game {
namespace {

constexpr float kFrameSeconds = 0.1f;
constexpr int kGlowFrames = 6;
constexpr float kPickupReach = 200;   // points to the right of and above the hero
constexpr float kHomingShare = 0.2f;  // of the gap, each step
constexpr int kCollectingGap = 25;    // whole points, vertically
constexpr float kMagnetSeconds = 10;

void heal(int percent) {
    const int hp = gameConfig().getHeroHpValue();
    gameConfig().setHeroHpValue(std::min(static_cast<int>(hp + percent * hp * 0.01), mHero->mMaxHp));
}

/// Lets a ring close in on the hero again and again.
void runMagnetRing(Node& ring, float firstWait, float smallest) {
    constexpr float kLargest = 1.5f;
    ring.runAction(
        sequence(delay(firstWait), repeatForever(sequence(scaleTo(0.8f, smallest), scaleTo(0, kLargest)))));
}

void magnetFininshCallfunc(Node& field) {
    field.removeFromParent();
    gameConfig().setIsMagnet(false);
    gameConfig().setCanUseMagnet(true);
}

/// The magnet outlasts its drop, so the hero carries all of it.
void startMagnet() {
    // The flag stays down while a field runs, so a second magnet collected in those ten seconds
    // neither adds a field nor prolongs the first.
    if (!gameConfig().getCanUseMagnet()) return;
    gameConfig().setIsMagnet(true);
    gameConfig().setCanUseMagnet(false);

    Node* field = Node::create();
    const auto add = [field](const char* frame) {
        Sprite* part = Sprite::createWithFrame(frame);
        field->addChild(part);
        return part;
    };
    runMagnetRing(*add("magnet_ring.png"), 0, 0.5f);
    runMagnetRing(*add("magnet_ring.png"), 0.3f, 0.3f);
    add("magnet_vortex.png")->runAction(repeatForever(rotateBy(1, -360)));
    mHero->addChild(field);
    mHero->runAction(
        sequence(delay(kMagnetSeconds), call(field, [field] { magnetFininshCallfunc(*field); })));
}

}  // namespace

DropObjects::DropObjects(DropKind kind, int value, int frames) : mKind(kind), mValue(value) {
    createObjects(frames);
    scheduleUpdate();
}

void DropObjects::createObjects(int frames) {
    if (mKind == DropKind::Orb) {
        const int orb = gameConfig().getBlessBallNum();
        if (orb < 1) return;
        setFrame(formatted("ball00%d.png", orb));
        gameConfig().eraseVector(orb);
        return;
    }

    const int kind = getObjectIndex();
    setFrame(formatted("object%d_01.png", kind));
    // The last frame is left out of the loop: 6 frames loop five, while 1 or 2 frames leave a
    // still picture.
    const int looped = frames - 1;
    if (looped > 1) {
        // The doubled percent sign survives the first formatting: kind 1 gives object1_0%d.png,
        // whose number playFrames fills in.
        runAction(repeatForever(playFrames(formatted("object%d_0%%d.png", kind), kFrameSeconds, looped)));
    }
    if (mKind == DropKind::PowerUp) {
        Sprite* glow = ccAnimationLoader("ball_light01.png", "ball_light0%d.png", kFrameSeconds, kGlowFrames);
        glow->setAnchor({0, 0});
        addChild(glow);
    }
}

Rect DropObjects::magnetRect() {
    const Point hero = mHero->position();
    const float width = mHero->getHeroWidth();
    const float height = mHero->getHeroHeight();
    // A hero 100 wide and 80 high at (300, 200) gets an area from 200 to 500 across and from 160
    // to 440 upwards.
    return {hero.x - width, hero.y - height / 2, width + kPickupReach, height + kPickupReach};
}

void DropObjects::update(float /*seconds*/) {
    if (mHero && (mIsPicked || gameConfig().getIsMagnet())) {
        const Point gap = mHero->position() - position();
        setPosition(position() + gap * kHomingShare);
        // Only the height counts, measured before this step's move, so a homing drop level with
        // the hero is collected however far to the side it is. A gap of 100 shrinks to 80, then
        // 64. Returning here keeps the removed drop from being touched again.
        if (std::abs(static_cast<int>(gap.y)) <= kCollectingGap) return removeObjectCallFunc();
    }
    checkSliderUpdate();
}

void DropObjects::checkSliderUpdate() {
    const float margin = contentSize().width / 2;
    setPositionX(std::clamp(position().x, margin, winSize.width - margin));
}

void DropObjects::removeObjectCallFunc() {
    switch (mKind) {
        case DropKind::SmallCoin:
        case DropKind::BigCoin:
            playEffectIfOn(sound::kCoin);
            gameConfig().setGoldValue(gameConfig().getGoldValue() + mValue);
            break;
        case DropKind::Health:
            heal(mValue);
            playSound(sound::kHealth);
            break;
        case DropKind::Magnet: startMagnet(); break;
        case DropKind::PowerUp:
            playEffectIfOn(sound::kPowerUp);
            gamelayer->upHeroLevelWord();
            break;
        case DropKind::Orb: playSound(sound::kOrb); break;
        case DropKind::Inert: break;
    }
    // The list lets go first, while the parent still holds the drop. Nothing may use the drop
    // after the next line.
    mObjectArary->remove(this);
    removeFromParent();
}

}  // namespace lw::game
