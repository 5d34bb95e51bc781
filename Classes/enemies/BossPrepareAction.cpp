/*
 * Builds one chain of actions for the boss's picture and the attack's id, and runs it on the
 * boss's body rather than on this node. The chain carries its own ending: a call to startAttack,
 * which puts the attack into gamelayer and removes this node. Meanwhile update asks each time
 * whether the boss is out, so a wind-up cut short still takes its node away.
 */
#include "enemies/BossPrepareAction.h"

#include "actions/Actions.h"
#include "battle/GameLayer.h"
#include "data/Globals.h"
#include "data/LoadData.h"
#include "enemies/Boss.h"
#include "enemies/EnemyRules.h"
#include "enemies/MadeBossSpecialBullet.h"
#include "enemies/SpecialAttack.h"
#include "host/Services.h"

namespace lw::game {

namespace {

// The first two bosses have wind-ups of their own. The content lists the poses of the others.
constexpr int kLionPicture = 1;
constexpr int kToadPicture = 2;
constexpr int kLastPicture = 9;

constexpr float kSlideDistance = 200;
constexpr float kSlideSeconds = 0.6f;
constexpr Point kHop{0, 30};
constexpr float kHopSeconds = 0.1f;
constexpr float kToadPoseSeconds = 0.15f;
constexpr float kListedPoseSeconds = 0.2f;
constexpr Point kLaserRainRise{0, 50};

// The frame name is worked out when the chain is built and kept by value, so the later call needs
// only the body.
Action* strikePose(const Boss& boss, int pose) {
    Sprite* body = &boss.body();
    return call(body, [body, frame = boss.frameName(pose)] { body->setFrame(frame); });
}

}  // namespace

BossPrepareAction::BossPrepareAction(Boss& boss, const BossSpecialAttackConfig& attack) : mAttack(attack) {
    scheduleUpdate();
    // An animation still running on the body would go on changing it alongside the wind-up.
    boss.body().stopAllActions();
    if (Action* windUp = windUpOf(boss)) boss.body().runAction(windUp);
}

void BossPrepareAction::update(float /*seconds*/) {
    if (isBossOut()) removeFromParent();
}

// The attack's record is handed over before the node removes itself, since mAttack goes with the
// node.
void BossPrepareAction::startAttack() {
    gamelayer->addChild(MadeBossSpecialBullet::createMadeBullet(mAttack));
    removeFromParent();
}

// Picture 1 slides, picture 2 hops or plays fixed poses depending on the attack, and 3 to 9 read
// their poses from the content. For other pictures the result is null, and the constructor runs
// nothing.
Action* BossPrepareAction::windUpOf(const Boss& boss) {
    if (boss.picId() < kLionPicture || boss.picId() > kLastPicture) return nullptr;
    if (boss.picId() == kLionPicture) return slideInFromBothSides(boss);
    if (boss.picId() != kToadPicture) return playListedPoses(boss);
    if (SpecialAttack{getSpecialattackid()} == SpecialAttack::ShockWave) return hopAndFreeze(boss);
    return playPoses(boss, {1, 6, 1, 6, 1, 5}, kToadPoseSeconds);
}

/// The body stays mirrored afterwards.
Action* BossPrepareAction::slideInFromBothSides(const Boss& boss) {
    // Each slide starts unseen at x and ends at the body's origin. The first comes from -200
    // unmirrored, the second from 200 mirrored, and nothing turns the body back.
    const auto slideInFrom = [body = &boss.body()](float x) {
        Action* vanish = call(body, [body, x] {
            body->setFlipX(x > 0);
            body->setOpacity(0);
            body->setPositionX(x);
        });
        return sequence(vanish, spawn(moveTo(kSlideSeconds, {}), fadeIn(kSlideSeconds)));
    };
    return sequence(strikePose(boss, 1), slideInFrom(-kSlideDistance), slideInFrom(kSlideDistance),
                    strikePose(boss, 5), call(this, &BossPrepareAction::startAttack));
}

// One hop is 0.1 seconds up and 0.1 down, so the two take 0.4 seconds between pose 6 and pose 3.
Action* BossPrepareAction::hopAndFreeze(const Boss& boss) {
    Action* hop = sequence(moveTo(kHopSeconds, kHop), moveTo(kHopSeconds, {}));
    return sequence(strikePose(boss, 6), repeat(hop, 2), strikePose(boss, 3),
                    call(this, &BossPrepareAction::startAttack));
}

// The attack follows the last pose: six poses at 0.15 seconds delay it by 0.9 seconds.
Action* BossPrepareAction::playPoses(const Boss& boss, const std::vector<int>& poses, float secondsPerPose) {
    SpriteFrames frames;
    for (const int pose : poses) frames.emplace_back(spriteFrameCache().frame(boss.frameName(pose)));
    return sequence(animate(frames, secondsPerPose), call(this, &BossPrepareAction::startAttack));
}

Action* BossPrepareAction::playListedPoses(const Boss& boss) {
    LoadData reader;
    reader.readBossPrepareAnimationJson(boss.picId(), getSpecialattackid());
    std::vector<int> poses;
    for (const BossPrepareActionConfig& row : reader.mBossPrepareActionConfigVector)
        poses.push_back(row.frameNumber);

    Action* windUp = playPoses(boss, poses, kListedPoseSeconds);
    // The chain from playPoses already ends with startAttack, so these moves of the body come
    // after the attack has begun. Laser rain lifts it 50 points and lowers it over 0.8 seconds;
    // otherwise it is put back at its origin at once.
    if (SpecialAttack{getSpecialattackid()} != SpecialAttack::LaserRain)
        return sequence(windUp, moveTo(0, {}));
    return sequence(windUp, moveTo(0.3f, kLaserRainRise), moveTo(0.5f, {}));
}

}  // namespace lw::game
