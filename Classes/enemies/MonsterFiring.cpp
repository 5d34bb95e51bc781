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
    if (getIsSinceDetonation()) return;
    mBulletPool = rowsOf(gamelayer->mMonsterBulletPoolConfigVector, getBulletGroupId());
    if (mBulletPool.empty()) return;

    // A group that the pool names twice is listed twice, and so fires double.
    for (const MonsterBulletPoolConfig& entry : mBulletPool) obtainAvailableBullet(entry.bulletGroupId);
    schedule(&Monster::prepareTheBulletBag, kTick);
    schedule(&Monster::launchBullet, kTick);

    // The first group does not wait for its tick, unless it has no shots.
    if (!findRow(mShootList, mBulletPool.front().bulletGroupId)) return;
    mPoolTick = mBulletPool.front().t;
    launchBullet();
}

void Monster::obtainAvailableBullet(const std::string& shootGroupKey) {
    const auto shots = rowsOf(gamelayer->mMonsterShootConfigVector, shootGroupKey);
    mShootList.insert(mShootList.end(), shots.begin(), shots.end());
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

void Monster::obtainBulletBackageData(const std::string& packageKey) {
    mVolley.obtainBulletPackageData(gamelayer->mMonsterBulletBGConfigVector, packageKey);
}

void Monster::shoot(const std::string& packageKey) {
    obtainBulletBackageData(packageKey);
    mVolley.obtainBulletElementData(gamelayer->mMonsterBulletElementConfigVector);
    mVolley.forEachShot([this](Shot shot) {
        MonsterBullet* bullet = MonsterBullet::create(mVolley.element);
        bullet->setBulletAttribute(mVolley.element);
        bullet->calculateBulletDirection(position(), mVolley, shot);
        bullet->setPositionY(position().y - mType.height / 2);
        gamelayer->mCollisionLayer->monsterBulletBatchNode()->addChild(bullet);
    });
}

}  // namespace lw::game
