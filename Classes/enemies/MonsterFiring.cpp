// A monster's fire. Its pool is a looping timeline of shoot groups, a shoot group is a short timeline of
// shots, and each shot is one bullet package.
#include <algorithm>

#include "battle/CollisionLayer.h"
#include "battle/GameLayer.h"
#include "data/Globals.h"
#include "enemies/EnemyRules.h"
#include "enemies/Monster.h"
#include "enemies/MonsterBullet.h"

namespace lw::game {

void Monster::mReadyFire() {
    if (mType.IsSinceDetonation) return;
    mBulletPool = rowsOf(gamelayer->mMonsterBulletPoolConfigVector, mType.bulletType);
    if (mBulletPool.empty()) return;

    // A group that the pool names twice is listed twice, and so fires double.
    for (const MonsterBulletPoolConfig& entry : mBulletPool) {
        const auto shots = rowsOf(gamelayer->mMonsterShootConfigVector, entry.bulletGroupId);
        mShootList.insert(mShootList.end(), shots.begin(), shots.end());
    }
    schedule(&Monster::prepareTheBulletBag, kTick);
    schedule(&Monster::launchBullet, kTick);

    // The first group does not wait for its tick.
    mPoolTick = mBulletPool.front().t;
    launchBullet();
}

void Monster::launchBullet() {
    const auto entry = std::ranges::find(mBulletPool, mPoolTick, &MonsterBulletPoolConfig::t);
    if (entry != mBulletPool.end()) {
        mShootGroupKey = entry->bulletGroupId;
        mShootTick = 0;
        if (std::next(entry) == mBulletPool.end()) mPoolTick = 0;
    }
    ++mPoolTick;
}

void Monster::prepareTheBulletBag() {
    for (const MonsterShootConfig& shot : mShootList) {
        if (shot.t != mShootTick || shot.key != mShootGroupKey) continue;
        showAttack();
        shoot(shot.shootType);
    }
    ++mShootTick;
}

void Monster::shoot(const std::string& packageKey) {
    mVolley.load(packageKey, gamelayer->mMonsterBulletBGConfigVector,
                 gamelayer->mMonsterBulletElementConfigVector);
    mVolley.forEachShot([this](Shot shot) {
        MonsterBullet* bullet = MonsterBullet::create(mVolley.element);
        bullet->setBulletAttribute(mVolley.element);
        bullet->calculateBulletDirection(position(), mVolley, shot);
        bullet->setPositionY(position().y - mType.height / 2);
        gamelayer->mCollisionLayer->monsterBulletBatchNode()->addChild(bullet);
    });
}

}  // namespace lw::game
