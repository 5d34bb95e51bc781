#include "enemies/BossBullet.h"

#include "battle/ClsBulletNode.h"
#include "battle/GameLayer.h"
#include "data/Globals.h"
#include "enemies/Boss.h"
#include "enemies/EnemyRules.h"

namespace lw::game {

namespace {

/// From the boss to where its bullets wait, and where the first of a sweep starts.
constexpr Point kWaitingPlace{0, -20};

}  // namespace

void BossBullet::calculateBulletDirection(const Boss& boss, const Volley& volley, Shot shot) {
    const int delayTicks = volley.delayTicks(shot);
    setPosition(volley.isSweep() || delayTicks > 0 ? boss.position() + kWaitingPlace : boss.muzzle());
    launch(volley.heading(shot, boss.position(), volley.isSweep() ? Fan::Centred : Fan::Straddling),
           delayTicks);
}

void BossBullet::bulletFire() {
    if (isBossOut()) return;  // the next update clears it
    EnemyBullet::bulletFire();
    setPosition(mBoss->muzzle());
}

void BossBullet::update(float seconds) {
    if (isBossOut()) {
        bCleanAnimation();
    } else {
        EnemyBullet::update(seconds);
    }
}

void BossBullet::bCleanAnimation() {
    ClsBulletNode* flash = ClsBulletNode::create();
    flash->setPosition(position());
    gamelayer->addChild(flash);
    destroy();
}

}  // namespace lw::game
