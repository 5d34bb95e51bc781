/*
 * Builds the tutorial's pointers and handles the touch that dismisses them. The static helpers
 * make a guide, give it a click box, hang a finger or an arrow on it and add it to the host as a
 * child. From then on onTouchBegan decides: it compares a touch with the click box, moves the
 * stored tutorial step on and takes the guide away. The step is kept in the saved data and not in
 * the guide, so it outlasts each pointer.
 */
#include "menus/NewbieGuide.h"

#include <functional>

#include "battle/DropObjects.h"
#include "battle/GameLayer.h"
#include "data/Globals.h"
#include "enemies/Monster.h"
#include "host/Services.h"
#include "scene/Director.h"
#include "shell/Animations.h"

namespace lw::game {
namespace {

using Direction = NewbieGuide::Direction;

constexpr int kTouchPriority = -1;  // ahead of every button
constexpr int kBoxSide = 100;
constexpr Point kTransformButton{55, 55};

constexpr const char* kFingerFile = "Boss/guideFinger.png";
constexpr int kFingerZOrder = 3;
constexpr float kFingerSeconds = 0.5f;
constexpr float kSecondRingDelay = 0.25f;
constexpr float kBob = 40;

struct FingerPose {
    Point offset;  // from the target
    Point bob;
};

// The finger turns about the middle of its top edge, so each direction has its own shift from the
// target, and it bobs along the axis on which it points. Up leaves the switch and takes the last
// return.
constexpr FingerPose poseOf(Direction direction) {
    switch (direction) {
        case Direction::Right: return {{-30, 0}, {kBob, 0}};
        case Direction::Down: return {{-10, 0}, {0, kBob}};
        case Direction::Left: return {{10, 0}, {kBob, 0}};
        case Direction::Up: break;
    }
    return {{10, -25}, {0, kBob}};
}

// The anchor (0.5, 1) puts the middle of the picture's top edge on `top`, so the picture hangs
// below that point.
Sprite* hangingSprite(const char* file, Point top) {
    Sprite* sprite = Sprite::create(file);
    sprite->setAnchor({0.5f, 1});
    sprite->setPosition(top);
    return sprite;
}

// The lift is a share of the target's height: a target 80 high with a lift of 0.5 gets its arrow
// 40 above its position. A null target adds no guide and gives false.
bool arrowOverAny(Node& battle, const Node* target, float lift) {
    if (target) NewbieGuide::arrowOver(battle, *target, target->contentSize().height * lift);
    return target != nullptr;
}

/// Coins may lie ahead of the power-up that the text speaks of.
const DropObjects* powerUpOrFirstDrop() {
    if (!mObjectArary) return nullptr;
    for (const DropObjects* drop : *mObjectArary) {
        if (drop->getObjectIndex() == static_cast<int>(DropKind::PowerUp)) return drop;
    }
    // None of the drops is a power-up, so the first one stands in.
    return mObjectArary->at(0);
}

}  // namespace

NewbieGuide* NewbieGuide::pointAt(Node& host, int zOrder, Point target, Direction direction) {
    const Rect box = Rect::around(target, {kBoxSide, kBoxSide});
    NewbieGuide* guide = create();
    guide->setClickScope(static_cast<int>(box.x), static_cast<int>(box.y), kBoxSide, kBoxSide);
    guide->startGameGuide(target, direction);
    host.addChild(guide, zOrder);
    return guide;
}

// In a window of 640 x 960 the target is (32, 928), since y grows upwards.
NewbieGuide* NewbieGuide::pointAtBackButton(Node& host) {
    const Size window = director().winSize();
    return pointAt(host, kHighZOrder, {window.width * 2 / 40, window.height * 58 / 60});
}

// The target's position is read once, so the arrow does not follow a target that moves on.
NewbieGuide* NewbieGuide::arrowOver(Node& host, const Node& target, float height) {
    NewbieGuide* guide = create();
    guide->coverWindow();
    guide->loadArrowGuide(target.position() + Point{0, height});
    host.addChild(guide, kLowZOrder);
    return guide;
}

void NewbieGuide::showSlidingFinger(Node& battle) {
    NewbieGuide* guide = create();
    guide->slidingGuide();
    battle.addChild(guide);
}

bool NewbieGuide::showFirstMonster(Node& battle) {
    return arrowOverAny(battle, mMonsterArary ? mMonsterArary->at(0) : nullptr, 0.5f);
}

bool NewbieGuide::showFirstDrop(Node& battle, float lift) {
    return arrowOverAny(battle, powerUpOrFirstDrop(), lift);
}

void NewbieGuide::showTransformButton(GameLayer& battle) {
    battle.mRegrationButtonVar->setVisible(true);
    battle.mRegrationButtonVar->setEnabled(true);  // lit, as a button that is to be pressed
    pointAt(battle, kLowZOrder, kTransformButton, Direction::Left);
}

NewbieGuide::NewbieGuide() {
    enableTouch(kTouchPriority);
}

Rect NewbieGuide::setClickScope(int x, int y, int width, int height) {
    return mClickScope = {static_cast<float>(x), static_cast<float>(y), static_cast<float>(width),
                          static_cast<float>(height)};
}

void NewbieGuide::coverWindow() {
    mClickScope = Rect::of(director().winSize());
}

// The point has to be stored first, because both rings read it, the second one a quarter of a
// second later. The direction's value is itself the rotation, so Left turns the finger by -90
// degrees.
void NewbieGuide::startGameGuide(Point target, Direction direction) {
    setInstructionsPoint(target);
    loadIndicatesAnimation();
    scheduleOnce(&NewbieGuide::loadIndicatesAnimation, kSecondRingDelay);

    const FingerPose pose = poseOf(direction);
    Sprite* finger = hangingSprite(kFingerFile, target + pose.offset);
    finger->setRotation(static_cast<float>(direction));
    finger->runAction(bobForever(kFingerSeconds, pose.bob));
    addChild(finger, kFingerZOrder);
}

// Each call adds one ring. It grows to 1.5 while faint, shrinks to 0.5 while solid, is gone for
// 0.01 seconds and turns faint again, so a round lasts 0.91 seconds. The actions hold a bare
// pointer to the ring, but they run on that same ring.
void NewbieGuide::loadIndicatesAnimation() {
    constexpr float kWide = 1.5f;
    constexpr float kNarrow = 0.5f;
    constexpr float kSeconds = 0.45f;
    constexpr float kRestSeconds = 0.01f;

    Sprite* ring = Sprite::create("Boss/guideRing.png");
    ring->setPosition(getInstructionsPoint());
    setTransparency3(ring);
    const auto become = [ring](auto look) { return call(ring, std::bind_front(look, ring)); };
    ring->runAction(
        repeatForever(sequence(scaleTo(kSeconds, kWide), become(setTransparency1), scaleTo(kSeconds, kNarrow),
                               become(setTransparency2), delay(kRestSeconds), become(setTransparency3))));
    addChild(ring);
}

void NewbieGuide::loadArrowGuide(Point top) {
    constexpr float kSeconds = 0.3f;
    Sprite* arrow = hangingSprite("Boss/guideArrow.png", top);
    arrow->runAction(bobForever(kSeconds, {0, kBob}));
    addChild(arrow);
}

// In a window 640 wide the finger travels 640 - 2 * 100 = 440, from x = 100 to 540 and back, with
// a second for each way. The anchor is moved to the left corner, so these are positions of the
// picture's left edge.
void NewbieGuide::slidingGuide() {
    constexpr int kShadeAlpha = 200;
    constexpr Point kStart{100, 400};  // it turns as far from the right edge

    Sprite* finger = hangingSprite(kFingerFile, kStart);
    finger->setAnchor({0, 1});
    finger->runAction(bobForever(1, {director().winSize().width - 2 * kStart.x, 0}));
    ColorLayer* shade = ColorLayer::create(kBlack, kShadeAlpha);
    shade->addChild(finger);
    addChild(shade);
    coverWindow();
}

bool NewbieGuide::onTouchBegan(const Touch& touch) {
    if (!mClickScope.contains(touch.location)) return true;

    // At kPointAtSummonBack the touch removes the pointer but leaves the step as it is.
    if (getDataByKey(KEY_TUTORIAL_STEP) != tutorial::kPointAtSummonBack) addToData(KEY_TUTORIAL_STEP, 1);
    if (gamelayer) gamelayer->endGuideAndContinueGame();
    // The step is read afresh because it may just have been raised: a touch at kFarewellText takes
    // it past that value, which switches the tutorial off in the saved data.
    if (getDataByKey(KEY_TUTORIAL_STEP) > tutorial::kFarewellText) {
        saveBoolDataByKey(KEY_TUTORIAL_ON, false);
        saveDataByKeyValue(KEY_TUTORIAL_STEP, tutorial::kFinished);
    }
    removeFromParent();
    return false;
}

}  // namespace lw::game
