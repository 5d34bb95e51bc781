/*
 * Gives the screens their shared helpers: looping sprites, pulsing nodes, sound, the battle power
 * of a hero, a number that rolls up on a label, and a loading spinner. The power is worked out
 * afresh from the saved attack level and bonuses on each call. The rolling number keeps its value,
 * target and label in members, so a layer can roll one number at a time.
 */
#include "shell/ScreenBaseLayer.h"

#include "data/Globals.h"
#include "host/Services.h"
#include "scene/Director.h"
#include "shell/Animations.h"
#include "shell/Sounds.h"

namespace lw::game {
namespace {

/// What each hero's bullets are worth at each attack level.
constexpr int HeroBulletFighting[std::size(kHeroes)][GameData::kTopUpgradeLevel + 1] = {
    // Pellan
    {51,  87,  90,  93,  96,  99,  101, 104, 107, 110, 118, 122, 125, 128, 132, 135, 139,
     142, 145, 149, 159, 163, 167, 172, 176, 180, 184, 189, 193, 197, 210, 215, 220, 225,
     230, 235, 241, 246, 251, 256, 271, 277, 283, 289, 295, 301, 307, 313, 319, 325, 343},
    // Verdax
    {66,  114, 117, 121, 125, 128, 132, 136, 139, 143, 154, 158, 163, 167, 172, 176, 180,
     185, 189, 194, 207, 212, 218, 223, 229, 235, 240, 246, 251, 257, 273, 280, 286, 293,
     300, 306, 313, 320, 326, 333, 353, 361, 368, 376, 384, 391, 399, 407, 415, 422, 446},
    // Ravok
    {82,  140, 144, 149, 154, 159, 162, 167, 172, 176, 189, 196, 200, 205, 212, 216, 223,
     228, 232, 239, 255, 261, 268, 276, 282, 288, 295, 303, 309, 316, 336, 344, 352, 360,
     368, 376, 386, 394, 402, 410, 434, 444, 453, 463, 472, 482, 492, 501, 511, 520, 549},
    // Kestrin
    {91,  157, 163, 168, 173, 178, 183, 188, 193, 198, 213, 219, 225, 232, 238, 244, 250,
     256, 262, 268, 287, 294, 302, 310, 317, 325, 333, 340, 348, 356, 378, 388, 397, 406,
     415, 424, 433, 443, 452, 461, 489, 499, 510, 521, 531, 542, 553, 563, 574, 585, 617},
    // Tavik
    {170, 175, 181, 186, 192, 198, 203, 209, 214, 220, 237, 244, 251, 257, 264, 271, 278,
     285, 291, 298, 319, 327, 336, 344, 353, 361, 370, 378, 387, 395, 421, 431, 441, 451,
     461, 472, 482, 492, 502, 512, 543, 555, 567, 579, 591, 602, 614, 626, 638, 650, 686},
};

/// The share of the coins that each hero earns, in percent.
constexpr float CoinRation[std::size(kHeroes)] = {100, 100, 100, 100, 100};

constexpr float kMarqueeSeconds = 0.01f;
constexpr int kMarqueeStep = 300;

/// What a bonus adds to the battle power. It is rounded as part of the whole duration that it lengthens.
float timeWorth(float baseSeconds, float bonusSeconds) {
    // No bonus is worth 25, and half a second is worth 0.5 * 75 + 25 = 62.5.
    return ((bonusSeconds + baseSeconds) - baseSeconds) * 75 + 25;
}

}  // namespace

Sprite* ScreenBaseLayer::ccAnimationLoader(const std::string& firstFrame, const std::string& pattern,
                                           float secondsPerFrame, int count) {
    return loopingSprite(firstFrame, pattern, secondsPerFrame, count);
}

Sprite* ScreenBaseLayer::ccAnimationLoader(const std::string& firstFrame, const std::string& pattern,
                                           const std::string& sheet, float secondsPerFrame, int count) {
    // The sheet has to be in the cache before loopingSprite asks for its frames by name.
    spriteFrameCache().addSheet(sheet);
    return loopingSprite(firstFrame, pattern, secondsPerFrame, count);
}

// Pulses without end, whereas bmfZoomOutAndIn pulses once.
void ScreenBaseLayer::zoomOutAndInRF(Node* node, float seconds, float factor) {
    node->runAction(repeatForever(pulse(seconds, factor)));
}

void ScreenBaseLayer::bmfZoomOutAndIn(BitmapLabel* label, float seconds, float factor) {
    label->runAction(pulse(seconds, factor));
}

void ScreenBaseLayer::moveIn(Node* node, Point destination, float seconds) {
    node->runAction(moveTo(seconds, destination));
}

void ScreenBaseLayer::playSound(const std::string& file, bool loop) {
    playEffectIfOn(file, loop);
}

// Adds up the worth of bullets, transformation, rampage and coins, multiplies by 12 and drops the
// fraction. Pellan at attack level 0 without bonuses has 51 * 10 - 500 = 10 for bullets and 25 for
// each of the others, so 85 * 12 = 1020. The attack level is an index into the table and must lie
// between 0 and kTopUpgradeLevel.
int ScreenBaseLayer::getFightingValues(HeroNumber hero) {
    const auto bullets = static_cast<float>(HeroBulletFighting[indexOf(hero)][attackLevel()] * 10 - 500);
    const float transformation = timeWorth(5, getFloatDataByKey(KEY_TRANSFORM_TIME_BONUS));
    const float rampage = timeWorth(10, getFloatDataByKey(KEY_RAMPAGE_TIME_BONUS));
    const double coins = ((CoinRation[indexOf(hero)] + getFloatDataByKey(KEY_COIN_BONUS)) - 100) * 7.5 + 25;
    return static_cast<int>((bullets + transformation + rampage + coins) * 12);
}

// Starts again from zero, so a second call replaces a roll that is still under way.
void ScreenBaseLayer::marqueePlus(int target, BitmapLabel* label) {
    mMarqueeValue = 0;
    mMarqueeTarget = target;
    mMarqueeLabel = label;
    schedule(&ScreenBaseLayer::updateValue, kMarqueeSeconds);
}

// Steps by 300 until the target is reached or passed, and then shows the target itself. For 1020
// the label reads 300, 600, 900, 1200 and finally 1020.
void ScreenBaseLayer::updateValue() {
    const bool rolling = mMarqueeValue < mMarqueeTarget;
    if (rolling) mMarqueeValue += kMarqueeStep;
    if (mMarqueeLabel) mMarqueeLabel->setText(std::to_string(rolling ? mMarqueeValue : mMarqueeTarget));
}

// The shade is added before the spinner and so lies under it. The two z-orders rank only the
// spinner's own children and keep the turning hand above the dial.
void ScreenBaseLayer::loaingTemp() {
    constexpr int kShadeAlpha = 100;
    constexpr int kDialZOrder = 5000;
    constexpr int kHandZOrder = 5500;
    winSize = director().winSize();

    Sprite* hand = Sprite::create("Published-iOS/SpecilUI/loading_top.png");
    hand->runAction(repeatForever(rotateBy(1, 360)));
    Node* spinner = Node::create();
    spinner->setScale(2);
    spinner->setPosition(winSize.center());
    spinner->addChild(Sprite::create("Published-iOS/SpecilUI/loading_bottom.png"), kDialZOrder);
    spinner->addChild(hand, kHandZOrder);

    addChild(ColorLayer::create(kBlack, kShadeAlpha));
    addChild(spinner);
}

}  // namespace lw::game
