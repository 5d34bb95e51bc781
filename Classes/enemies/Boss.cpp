// The boss's body and its life, from the entrance to the drops.
#include "enemies/Boss.h"

#include "actions/Actions.h"
#include "battle/Effects.h"
#include "battle/GameLayer.h"
#include "battle/Hero.h"
#include "core/Log.h"
#include "data/Globals.h"
#include "enemies/BossHPArticle.h"
#include "enemies/EnemyRules.h"
#include "enemies/SpecialLine.h"
#include "enemies/TalkTonpc.h"
#include "shell/Sounds.h"

namespace lw::game {

namespace {

constexpr int kEntrancePose = 1;
constexpr int kStandbyPose = 2;
// The bob swings from this far above the boss's position to as far below it, so 20 in all.
constexpr float kBobHeight = 10;

constexpr int kDialogueZOrder = -1;

// Each shake is two moves of kShakeSeconds, so the animation lasts 10 x 2 x 0.05 = 1 second before
// its follow-up runs.
constexpr int kShakes = 10;
constexpr float kShakeSeconds = 0.05f;
constexpr Point kShake{10, 0};
constexpr Color kWounded{255, 0, 0};
constexpr float kRestSeconds = 0.8f;
constexpr float kReturnSeconds = 1.5f;

}  // namespace

// Members are set in the order of their declaration in the header: mConfig must come first,
// because frameName() reads its picId and the bar its phaseNum. mConfig is a copy, so
// setBBossCollisionDamage() leaves the battle's own row as it was.
Boss::Boss(Effects* effects)
    : mConfig(gamelayer->mBossConfigVector.at(0)),
      mEffects(effects),
      mBodySprite(Sprite::createWithFrame(frameName(kStandbyPose))),
      mHpBar(BossHPArticle::createBossHpArticle(mConfig.phaseNum)),
      mSpecialLine(SpecialLine::create(*this)),
      mBHp(mConfig.hpValue) {
    mBoss = this;
    bBossHPArticle = mHpBar.get();
    addChild(mBodySprite, -1);  // behind the outline of its hit box
    mHpBar->setPosition({getBossContentSizeWide() / 4, 0});
    // As a child of the body, the bar follows its bob, its wind-ups and its shaking.
    mBodySprite->addChild(mHpBar);
    bEnterAnimation();
    mSpecialLine->comeOnStage(mConfig.enterAnimation);
    scheduleUpdate();
}

const BossConfig& Boss::runningPhase() const {
    // Phases count from 1 and rows from 0: phase 2 reads row 1.
    return gamelayer->mBossConfigVector.at(mPhase - 1);
}

float Boss::hpPercent() const {
    // With 400 at the start and 100 left this gives 0.25 x 100 = 25. Nothing is clamped, so hit
    // points below zero give a negative percentage.
    return mPhaseStartHp > 0 ? 100.0f / static_cast<float>(mPhaseStartHp) * static_cast<float>(mBHp) : 100;
}

// The body.

std::string Boss::frameName(int pose) const {
    // The space before "action" belongs to the file name: picture 3 in pose 2 is "bossID3_
    // action2.png".
    return formatted("bossID%d_ action%d.png", mConfig.picId, pose);
}

void Boss::showPose(int pose) {
    mBodySprite->stopAction(mBobAction);
    mBodySprite->setFrame(frameName(pose));
}

void Boss::bEnterAnimation() {
    showPose(kEntrancePose);
}

void Boss::bossStandBy() {
    showPose(kStandbyPose);
    // The targets are absolute, so the first move also brings back a body that a wind-up left
    // elsewhere. showPose() has stopped the previous bob, so two never run at once.
    mBobAction = mBodySprite->runAction(repeatForever(
        sequence(moveTo(0.5f, {0, kBobHeight}), moveTo(0.1f, {0, 0}), moveTo(0.5f, {0, -kBobHeight}))));
}

void Boss::bBossSuspendedAnimationFrames() {
    mBodySprite->pauseSchedulerAndActions();
}

void Boss::bBossResumeAnimationFrames() {
    mBodySprite->resumeSchedulerAndActions();
    bossStandBy();
}

Rect Boss::coolideRect() const {
    // The box is laid around the middle of the picture and then taken to the world, so it goes
    // wherever the body is moved, even when the boss itself stands still.
    const Rect box = Rect::around(mBodySprite->contentSize().center(), {mConfig.width, mConfig.height});
    return mBodySprite->toWorld().apply(box);
}

/// Runs until the first phase is over: in later ones the body is harmless.
void Boss::update(float /*seconds*/) {
    strikeHero(coolideRect(), getBBossCollisionDamage());
}

void Boss::draw(Renderer& renderer, const DrawState& /*state*/) const {
    outlineHitBox(renderer, *this);
}

// Special attacks.

void Boss::bBossSuspendedMovement() {
    setIsSuspendedPhase(true);
    pauseSchedulerAndActions();
}

void Boss::bBossResumeMovement() {
    setIsSuspendedPhase(false);
    resumeSchedulerAndActions();
    bBossResumeAnimationFrames();
    mSpecialLine->startMovement(runningPhase().bossRoute);
    schedule(&Boss::BeganAttack, kTick);
}

// Dialogues.

void Boss::loadingBeforeBoss_dialog() {
    if (isGameMode(kBossMode)) {
        talkEnd();  // no dialogue, but the buttons come back as after one
    } else {
        openDialogue(mConfig.BeforeBoss_plotDialogueID);
    }
}

void Boss::loadingAfterBoss_dialogue() {
    if (!isGameMode(kBossMode) && !mConfig.AfterBoss_plotDialogueID.empty()) {
        openDialogue(mConfig.AfterBoss_plotDialogueID);
        // The win and the drops now wait for talkEnd().
        return;
    }
    gamelayer->mRegrationButtonVar->setEnabled(false);
    gamelayer->gameWin();
    dropProps();
}

void Boss::openDialogue(const std::string& dialogueId) {
    gamelayer->setTouchInput(false);
    gamelayer->mRegrationButtonVar->setEnabled(false);
    TalkTonpc* dialogue = TalkTonpc::create();
    dialogue->obtainTalkData(dialogueId);
    gamelayer->addChild(dialogue, kDialogueZOrder);
}

void Boss::talkEnd() {
    gamelayer->setTouchInput(true);
    // Both dialogues end here. mActive tells them apart: it is still true after the opening one,
    // and endPhase() clears it before the last one.
    if (mActive) {
        gamelayer->mRegrationButtonVar->setEnabled(true);
        beganToMove();
    } else {
        dropProps();
        gamelayer->gameWin();
    }
}

// Hits, and the end of a phase.

void Boss::hurtExplode(const Node& hitter) {
    // Verdax's beam hits in every step, and has an impact of its own.
    if (chosenHero() != HeroNumber::Verdax) {
        if (mEffects) mEffects->play(hitter.position(), Effects::HIT_TYPE::HitSpark);
        playEffectIfOn(sound::kHit);
    }
    // A hero who revives during the entrance fires early. That cannot end a phase which has not begun.
    if (mBHp < 0 && mPhaseStartHp > 0 && !mIsHpOut) endPhase();
    mHpBar->bossHpChange(*this);
}

void Boss::destroy() {
    // The body's own actions keep running, which is why endPhase() stops them separately.
    unscheduleAll();
    stopAllActions();
}

void Boss::endPhase() {
    mSpecialLine->bStopMovement();
    destroy();
    // A wind-up or a teleport may have the body anywhere, half faded.
    mBodySprite->stopAllActions();
    mBodySprite->setPosition({});
    mBodySprite->setOpacity(kOpaque);
    // A phase can end during a special attack, with boss and body paused. Unless that is lifted,
    // neither the death animation nor the later delays would run.
    bBossResumeMovement();
    // Drops the BeganAttack that the resume has just scheduled, and the contact damage of update()
    // with it.
    unscheduleAll();
    mIsHpOut = true;
    if (mHero) mHero->heroAction(Hero::ActionState::Standby);

    if (mPhase == mConfig.phaseNum) {
        mActive = false;
        bBossDeathAnimation(call(mBodySprite, [this] { loadingAfterBoss_dialogue(); }));
    } else {
        // Raised before the animation, so runningPhase() already means the coming phase while the
        // boss shakes and flies back.
        ++mPhase;
        bBossDeathAnimation(call(mBodySprite, [this] { bBossIntoNextPhase(); }));
    }
}

void Boss::bBossDeathAnimation(Action* afterwards) {
    std::vector<Action*> steps;
    for (int shake = 0; shake < kShakes; ++shake) {
        steps.push_back(moveTo(kShakeSeconds, -kShake));
        // Even shakes flash red and odd ones stay white, which makes five flashes in ten shakes.
        steps.push_back(call(mBodySprite.get(), &Node::setColor, shake % 2 == 0 ? kWounded : kWhite));
        steps.push_back(moveTo(kShakeSeconds, kShake));
        steps.push_back(call(mBodySprite.get(), &Node::setColor, kWhite));
    }
    // The handover hangs on this sequence: stopping the body's actions before it ends would leave
    // the boss without a next phase or a win.
    steps.push_back(afterwards);
    mBodySprite->runAction(sequence(steps));
}

void Boss::bBossIntoNextPhase() {
    scheduleOnce(&Boss::bBossBackInitialPoint, kRestSeconds);
}

void Boss::bBossBackInitialPoint() {
    mSpecialLine->bGoToStartingPoint(mConfig.startingPoint);
    // The fight resumes about 1 + 0.8 + 1.5 = 3.3 seconds after the phase ran out.
    scheduleOnce(&Boss::beganToMove, kReturnSeconds);
    mHpBar->hChangeColor();
}

void Boss::dropProps() {
    // The beast bursts where it hung, and its treasure spills out of the blast.
    if (mEffects) mEffects->burst(position(), {getBossContentSizeWide(), getBossContentSizeHeight()});
    explodesObjects(this, mConfig.drop);
    // Comes after the burst and the drops, which still use the boss's place and size.
    removeFromParent();
    mBoss = nullptr;
}

}  // namespace lw::game
