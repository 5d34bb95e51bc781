// What the battle scene shows of the battle: hit points, counters, kill streak, power-up and hurt flash.
#include <algorithm>

#include "battle/GameLayer.h"
#include "battle/Hero.h"
#include "core/Log.h"
#include "data/GameConfig.h"
#include "data/TutorialSteps.h"
#include "scene/ParticleSystem.h"

namespace lw::game {
namespace {

// Entry i is the segment of hit point i + 1. bindHud() looks the segments up by these names, and
// their boxes by the name with Box added.
constexpr const char* kSegmentNames[] = {"mfirstDropBlood",  "mSecondDropBlood", "mThirdDropBlood",
                                         "mFourthDropBlood", "mFifthDropBlood",  "mSixthDropBlood"};
/// By the hero's full hit points.
constexpr float kHpBarStretch[] = {1, 1, 1, 1, 1.1f, 1.4f, 1.7f};

constexpr float kPowerBarX = 24;
constexpr int kRingZOrder = 1000;
constexpr int kMostItemsInDigits = 9;
constexpr int kComboSteps = 120;  // that a streak outlasts its last kill

constexpr float kPowerUpBonus = 0.2f;
constexpr float kPowerUpSeconds = 10;
constexpr int kPowerUpZOrder = 100;
constexpr int kAuraZOrder = 101;
constexpr Point kAuraOffset{0, -20};
constexpr Point kUpWordOffset{-50, 120};
constexpr Point kParticleOffset{-180, -200};  // the particle file stands as far the other way
constexpr float kFlashSeconds = 0.2f;

/// The fewer hit points are left, the stronger the flash.
struct Flash {
    float abovePercent;
    int opacity;
};
constexpr Flash kFlashes[] = {{80, 150}, {60, 190}, {40, 215}};

// The table must run from the highest limit down, since the first one passed wins. With 6 full hit
// points, 5 left is 83.3 percent and gives 150, 4 gives 190, 3 gives 215, and 2 falls through to
// opaque. The limits are exclusive: 4 of 5 is exactly 80 and gives 190. Hero keeps its full hit
// points at 1 or more, so the divisor is not zero.
int hurtOpacity(int hp, int maxHp) {
    const float percent = 100.0f * static_cast<float>(hp) / static_cast<float>(maxHp);
    for (const Flash& flash : kFlashes) {
        if (percent > flash.abovePercent) return flash.opacity;
    }
    return Node::kOpaque;
}

// Also works when nothing is attached, which lets the methods that end a power-up run at any time
// and more than once.
void discard(WeakPtr<Node>& node) {
    if (node) node->removeFromParent();
    node = nullptr;
}

}  // namespace

void GameLayer::bindHud(Bindings& layout) {
    layout.member("mGameLayerCoin", mGameLayerCoin);
    layout.member("mReviveCountVar", mReviveCountVar);
    layout.member("mPauseButtonVar", mPauseButtonVar);
    layout.member("mRegrationButtonVar", mRegrationButtonVar);
    layout.member("mAngryNode", mAngryNode);
    layout.member("mKeepingKillVar", mKeepingKillVar);
    layout.member("mKeepingKillFontVar", mKeepingKillFontVar);

    layout.member("mHpBar", mHpBar);
    for (int i = 0; i < kHpSegments; ++i) {
        // The first kFixedHpBoxes segments have no box member, so the box of segment i sits at i -
        // kFixedHpBoxes; layOutHpBar() uses the same shift.
        layout.member(kSegmentNames[i], mDropBloods[i]);
        if (i >= kFixedHpBoxes)
            layout.member(formatted("%sBox", kSegmentNames[i]), mDropBloodBoxes[i - kFixedHpBoxes]);
    }
    layout.member("mHurtNodeVar", mHurtNodeVar);
    for (std::size_t i = 0; i < mHurtSpriteVars.size(); ++i) {
        layout.member(formatted("mHurtSpriteVar0%d", i + 1), mHurtSpriteVars[i]);
    }
}

void GameLayer::createHub() {
    setHurtFlashVisible(false);
    mGameLayerCoin->setText("0");

    mPowerBar = ProgressBar::create(SpriteFrame::ofFile("Published-iOS/ccbResources/power.png"));
    mPowerBar->setPositionX(kPowerBarX);
    mAngryNode->addChild(mPowerBar);

    dressRegrationButton();
    const bool isStillHidden =
        getBoolDataByKey(KEY_TUTORIAL_ON) && getDataByKey(KEY_TUTORIAL_STEP) <= tutorial::kSteeringText;
    mRegrationButtonVar->setVisible(!isStillHidden);
}

void GameLayer::dressRegrationButton() {
    constexpr int kFaceFrames = 4;
    Sprite* face = ccAnimationLoader("rebt01.png", "rebt0%d.png", "Published-iOS/ccbResources/bt-reg.plist",
                                     0.2f, kFaceFrames);
    face->setAnchor({0, 0});
    mRegrationButtonVar->addChild(face);

    Sprite* badge = Sprite::createWithFrame("bg-re.png");
    // Twice the centre is the face's upper right corner, and half the badge is taken off so that
    // their corners meet: a face of 80 by 80 and a badge of 20 by 20 give (70, 70).
    badge->setPosition(face->contentSize().center() * 2 - badge->contentSize().center());
    face->addChild(badge);

    // Remembered so that showRegrationCount() leaves the label alone until the count changes.
    mShownRegrationCount = getDataByKey(KEY_TRANSFORM_ITEMS);
    mRegrationCountLabel =
        BitmapLabel::create(std::to_string(mShownRegrationCount), "Published-iOS/fnt/coin_24.fnt");
    mRegrationCountLabel->setPosition(badge->contentSize().center());
    mRegrationCountLabel->setMaxWidth(badge->contentSize().width);  // a count can run to ten digits
    badge->addChild(mRegrationCountLabel);

    ParticleSystem* ring = ParticleSystem::create("Particles/changeBtnRing.plist");
    ring->setPosition(face->contentSize().center());
    face->addChild(ring, kRingZOrder);
}

void GameLayer::layOutHpBar() {
    // Capped because the full hit points can exceed the segments, and the result indexes the
    // stretch table: 5 gives 1.4, while 9 is cut to 6 and gives 1.7.
    const int segments = std::min(mHero->mMaxHp, kHpSegments);
    mHpBar->setScaleX(kHpBarStretch[segments]);
    for (int i = kFixedHpBoxes; i < kHpSegments; ++i)
        mDropBloodBoxes[i - kFixedHpBoxes]->setVisible(i < segments);
    showHp(segments);
}

// Every step.

void GameLayer::updateUI() {
    keepingKillMethodOut();
    if (mHero) detectionWithHeroHp();
    showRegrationCount();
    mGameLayerCoin->setText(std::to_string(gameConfig().getGoldValue()));
    showReviveCount();
}

void GameLayer::showHp(int hp) {
    for (int i = 0; i < kHpSegments; ++i) mDropBloods[i]->setVisible(i < hp);
}

void GameLayer::showRegrationCount() {
    const int items = getDataByKey(KEY_TRANSFORM_ITEMS);
    if (std::exchange(mShownRegrationCount, items) == items) return;
    mRegrationCountLabel->setText(items > kMostItemsInDigits ? "N" : std::to_string(items));
}

void GameLayer::showReviveCount() {
    const int items = getDataByKey(KEY_REVIVE_ITEMS);
    if (std::exchange(mShownReviveCount, items) != items) mReviveCountVar->setText(formatted("×%d", items));
}

// Runs in every step while the hero is dying too, so the calls after the test must bear
// repetition; playDeathAnimation() acts only on its first.
void GameLayer::detectionWithHeroHp() {
    showHp(gameConfig().getHeroHpValue());
    if (gameConfig().getHeroHpValue() > 0) return;
    mHero->playDeathAnimation();
    mRegrationButtonVar->setTouchable(false);
    mRegrationButtonVar->setEnabled(false);
    mCanMoveHero = false;
}

// The kill streak.

void GameLayer::keepingKillMethodIn(int streak) {
    gameConfig().setKeeppingKillHighScore(std::max(gameConfig().getKeeppingKillHighScore(), streak));
    if (streak == 2) runComboTimeline("comboIn");
    mKeepingKillFontVar->setText(std::to_string(streak));
    runComboTimeline("comboZoom");
    mComboTimer = 0;
}

void GameLayer::keepingKillMethodOut() {
    // Only a shown streak is timed; a lone first kill is not. The streak survives 120 steps after
    // its last kill and ends in the 121st, after which the next kill counts as the first again.
    if (!mIsComboShown || ++mComboTimer <= kComboSteps) return;
    mIsComboShown = false;
    runComboTimeline("comboOut");
    mComboTimer = 0;
    mKillStreak = 0;
}

// Starting a timeline stops the running one, and the battle waits for the call-backs of the other three.
void GameLayer::runComboTimeline(const std::string& name) {
    // A combo timeline starts only if none is running or the running one is itself a combo;
    // otherwise the request is dropped. Names of combo timelines therefore have to begin with
    // combo.
    const std::string& running = mAnimationManager->runningTimeline();
    if (running.empty() || running.starts_with("combo")) runTimeline(name);
}

// The power-up.

void GameLayer::upHeroLevelWord() {
    // Clears a power-up that still runs, so a second one replaces its effects and restarts the
    // time instead of adding up.
    tempLevelUpCallFun();
    gameConfig().setIsPowerUp(true);
    mDamageBonus = kPowerUpBonus;
    mAngryNode->setVisible(true);
    mHero->removeChildByTag(UnitSprite::kFlameTag);

    mPowerUpParticle = ParticleSystem::create("Particles/power_up.plist");
    mPowerUpParticle->setPosition(mPowerUpParticle->position() + kParticleOffset);
    mHero->addChild(mPowerUpParticle, kPowerUpZOrder);

    mUpWordNode = getAnimationNode("Animations/UpWord.ccbi");
    if (mUpWordNode) mUpWordNode->setPosition(mHero->position() + kUpWordOffset);
    addChild(mUpWordNode, kPowerUpZOrder);
    wearAngryAura();

    const float seconds = getFloatDataByKey(KEY_RAMPAGE_TIME_BONUS) + kPowerUpSeconds;
    // Drops the earlier bar together with the call at its end, which would otherwise end the new
    // power-up too soon.
    mPowerBar->stopAllActions();
    mPowerBar->runAction(
        sequence(progressFromTo(seconds, 100, 0), call(this, &GameLayer::tempLevelUpCallFun)));
}

// Takes the old aura off first, so there is at most one, and then puts one on only for a
// powered-up hero that is not transformed.
void GameLayer::wearAngryAura() {
    removeAngryAura();
    if (!mHero || !gameConfig().getIsPowerUp() || gameConfig().getIsRegration()) return;
    mAngryAura = ccAnimationLoader("angry01.png", "angry0%d.png", 0.2f, 2);
    mAngryAura->setScale(2);
    mAngryAura->setPosition(kAuraOffset);
    mHero->addChild(mAngryAura, kAuraZOrder);
}

void GameLayer::removeAngryAura() {
    discard(mAngryAura);
}

// Leaves the word node in place; tempLevelUpCallFun() removes that as well.
void GameLayer::endPowerUp() {
    gameConfig().setIsPowerUp(false);
    mDamageBonus = 0;
    mAngryNode->setVisible(false);
    discard(mPowerUpParticle);
    removeAngryAura();
}

void GameLayer::tempLevelUpCallFun() {
    endPowerUp();
    discard(mUpWordNode);
}

void GameLayer::heroStandbyMethod() {
    if (!mHero) return;
    endPowerUp();
    mRegrationButtonVar->setEnabled(false);
    mHero->heroAction(Hero::ActionState::Standby);
}

void GameLayer::mHeroRegrationFnished() {
    // Cleared so that onRegrationClicked() accepts another transformation; an ongoing power-up
    // then gets its aura back.
    mHeroRegration = nullptr;
    wearAngryAura();
}

// The hurt flash.

void GameLayer::screenHurtRed() {
    setHurtFlashVisible(true);
    const int opacity = hurtOpacity(gameConfig().getHeroHpValue(), mHero->mMaxHp);
    for (Sprite* sprite : mHurtSpriteVars) sprite->setOpacity(opacity);
    // Stops a flash still running, whose closing call would hide this one halfway.
    mHurtNodeVar->stopAllActions();
    mHurtNodeVar->runAction(
        sequence(fadeIn(kFlashSeconds), fadeOut(kFlashSeconds), call(this, &GameLayer::invisulSprite)));
}

void GameLayer::setHurtFlashVisible(bool visible) {
    mHurtNodeVar->setVisible(visible);
    for (Sprite* sprite : mHurtSpriteVars) sprite->setVisible(visible);
}

}  // namespace lw::game
