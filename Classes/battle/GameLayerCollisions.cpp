// The hit tests that the battle scene runs itself, those of beams and pickups, and the credit for any kill.
#include "battle/GameLayer.h"
#include "battle/HeroDamage.h"
#include "battle/HeroLaser.h"
#include "data/GameConfig.h"
#include "enemies/Boss.h"
#include "enemies/EnemyRules.h"
#include "enemies/Monster.h"

namespace lw::game {
namespace {

// How far below a target's centre, in heights of its picture, a muzzle counts as being inside it.
constexpr float kInsideMonster = 0.25f;
constexpr float kInsideBoss = 0.5f;

Monster* lowestMonsterIn(const HeroLaser& laser) {
    const Rect beam = laser.coolideRect();
    std::vector<Monster*> met;
    for (Monster* monster : *mMonsterArary) {
        if (monster->isActive() && beam.intersects(monster->coolideRect())) met.push_back(monster);
    }
    // Highest first. The order of the exchanges decides between monsters that fly abreast.
    for (auto upper = met.begin(); upper != met.end(); ++upper) {
        for (auto lower = upper + 1; lower != met.end(); ++lower) {
            if ((*upper)->position().y < (*lower)->position().y) std::iter_swap(upper, lower);
        }
    }
    return met.empty() ? nullptr : met.back();
}

}  // namespace

bool GameLayer::collide(const UnitSprite* first, const UnitSprite* second) {
    return first && second && first->coolideRect().intersects(second->coolideRect());
}

void GameLayer::creditKill(Monster& victim) {
    if (++mKillStreak > 1) {
        mIsComboShown = true;
        keepingKillMethodIn(mKillStreak);
    }
    gameConfig().setScoreValue(gameConfig().getScoreValue() + victim.getMonsterScore());
    victim.destroy();
}

void GameLayer::checkIsCollide() {
    checkCollsionMonsterWithLaser();
    if (!mHero) return;
    const Rect pickupArea = DropObjects::magnetRect();
    for (DropObjects* drop : *mDrops) {
        if (pickupArea.intersects(drop->coolideRect())) drop->destroy();
    }
}

// Each beam ends on the lowest thing in it. A kill ends the check for this step.
void GameLayer::checkCollsionMonsterWithLaser() {
    for (HeroLaser* laser : *mLasers) {
        Monster* monster = lowestMonsterIn(*laser);
        const bool meetsBoss = !isBossOut() && collide(laser, mBoss);
        if (meetsBoss && (!monster || mBoss->position().y <= monster->position().y)) {
            checkCollsionBossWithLaser(*laser);
        } else if (!monster) {
            laser->laserEffectRestore();
        } else if (burnMonster(*laser, *monster)) {
            return;
        }
    }
}

bool GameLayer::burnMonster(HeroLaser& laser, Monster& monster) {
    laser.laserHurt(monster.position(), monster.contentSize().height, kInsideMonster);
    if (!laser.getAllowCollision()) return false;
    laser.obtainCollisionState();
    monster.setHP(hpAfterHit(monster.getHP(), laser.getLaserDamage()));
    monster.hurt();
    if (monster.isActive()) return false;
    creditKill(monster);
    return true;
}

void GameLayer::checkCollsionBossWithLaser(HeroLaser& laser) {
    laser.laserHurt(mBoss->position(), mBoss->getBossContentSizeHeight(), kInsideBoss);
    if (laser.getAllowCollision()) {
        laser.obtainCollisionState();
        mBoss->setBHp(hpAfterHit(mBoss->getBHp(), laser.getLaserDamage()));
    }
    mBoss->hurtExplode(laser);
}

}  // namespace lw::game
