// The ordinary enemy. The wave director makes it from a row of the monster table and MonsterPath moves it.
// It hurts the hero on contact, may fire a pool of bullet patterns or blow itself up, and tells the battle
// when it has died or left, so that the waves can move on.
#pragma once

#include <string>
#include <vector>

#include "battle/DropsConfigs.h"
#include "battle/QuarterFlags.h"
#include "battle/UnitSprite.h"
#include "data/MonsterRecords.h"
#include "enemies/Volley.h"

namespace lw::game {

class Effects;

class Monster : public UnitSprite, public DropsConfigs {
public:
    /// `group` is the entry of a wave that sends this monster.
    static Monster* create(Effects* effects, const MonsterElementConfig& type,
                           const MonsterGroupConfig& group) {
        return make<Monster>(effects, type, group);
    }

    Monster(Effects* effects, const MonsterElementConfig& type, const MonsterGroupConfig& group);

    // With which it is added to its batch.
    static int getMonsterZOrder() { return -380; }
    static int getMOnsterTag() { return 150; }

    int getHP() const { return mHP; }
    void setHP(int hitPoints) { mHP = hitPoints; }

    // What its type and its group say of it.
    const MonsterGroupConfig& group() const { return mGroup; }
    bool getIsLeaderMonster() const { return mGroup.leaderFlag != 0; }
    void setIsLeaderMonster(bool isLeader) { mGroup.leaderFlag = isLeader ? 1 : 0; }
    const std::string& getEnterAnimation() const { return mGroup.enterAnimation; }
    void setEnterAnimation(const std::string& key) { mGroup.enterAnimation = key; }
    int getAngryValue() const { return mType.angryValue; }
    void setAngryValue(int value) { mType.angryValue = value; }
    bool getIsWarning() const { return mType.isWarning; }
    void setIsWarning(bool warns) { mType.isWarning = warns; }
    bool getIsSinceDetonation() const { return mType.IsSinceDetonation; }
    void setIsSinceDetonation(bool blowsUp) { mType.IsSinceDetonation = blowsUp; }
    const std::string& getBulletGroupId() const { return mType.bulletType; }
    void setBulletGroupId(const std::string& poolKey) { mType.bulletType = poolKey; }
    bool getIsExplosionBullets() const { return mType.isExplosionBullets; }
    void setIsExplosionBullets(bool bursts) { mType.isExplosionBullets = bursts; }
    const std::string& getExplosionBulletsId() const { return mType.ExplosionBulletsId; }
    void setExplosionBulletsId(const std::string& packageKey) { mType.ExplosionBulletsId = packageKey; }

    // Of its picture.
    float getMonsterWidth() const { return contentSize().width; }
    float getMonsterHeight() const { return contentSize().height; }

    /// Whether leaving the window removes it. It starts outside, and needs time to come in.
    bool getIsAllowRemove() const { return mIsAllowRemove; }
    void setIsAllowRemove(bool allowed) { mIsAllowRemove = allowed; }

    /// The quarters of the window that the picture touched at the end of its last update.
    QuarterFlags quarters() const { return mQuarters; }
    bool getIsFirstQuadrant() const { return mQuarters.has(QuarterFlags::UpperLeft); }
    bool getIsSecondQuadrant() const { return mQuarters.has(QuarterFlags::UpperRight); }
    bool getIsThirdQuadrant() const { return mQuarters.has(QuarterFlags::LowerLeft); }
    bool getIsFourthQuadrant() const { return mQuarters.has(QuarterFlags::LowerRight); }
    void setIsFirstQuadrant(bool on) { mQuarters.set(QuarterFlags::UpperLeft, on); }
    void setIsSecondQuadrant(bool on) { mQuarters.set(QuarterFlags::UpperRight, on); }
    void setIsThirdQuadrant(bool on) { mQuarters.set(QuarterFlags::LowerLeft, on); }
    void setIsFourthQuadrant(bool on) { mQuarters.set(QuarterFlags::LowerRight, on); }

    /// Sets it bobbing about its path, if its type floats.
    void monsterSetParameter();
    /// Comes to life now: the first of a package.
    void commandMonsterBeganFight();
    /// Hides, and comes to life after `delayTicks`: the others. The director then shows it.
    void startMove(int delayTicks);
    bool hasStarted() const { return mStarted; }

    /// Runs `flight`, after marking its column if the type asks for that.
    void startWarning(Action* flight);
    /// Opens fire, for as long as the monster lives.
    void mReadyFire();
    /// Fires one bullet package.
    void shoot(const std::string& packageKey);

    /// A bullet has hit. As with `hurt`, the caller has lowered the hit points, and destroys the monster if
    /// it is no longer active.
    void hurtExplode(const Node& hitter);
    /// A beam has hit.
    void hurt() override;
    /// Dies, with its drops and its last burst.
    void destroy() override;
    Rect coolideRect() const override;
    bool isActive() const override { return mActive; }
    int getMonsterScore() const override { return mType.score; }

private:
    void update(float seconds) override;
    bool isOffScreen() const;
    void allowRemove() { setIsAllowRemove(true); }
    void leaveBattle();

    void monsterStandBy();
    void showAttack();
    void monsterRegrationCallF() { monsterStandBy(); }
    Action* animation(const char* name, int frameCount) const;
    void replaceAnimation(Action* animation);
    void explosiveDeviceAnimation();
    void sinceDetonation() { destroy(); }
    void fallingMeteorites() { setVisible(true); }

    // Firing: MonsterFiring.cpp.
    void obtainAvailableBullet(const std::string& shootGroupKey);
    void obtainBulletBackageData(const std::string& packageKey);
    void launchBullet();
    void prepareTheBulletBag();

    MonsterElementConfig mType;
    MonsterGroupConfig mGroup;
    WeakPtr<Effects> mEffects;
    WeakPtr<Action> mAnimationAction;
    QuarterFlags mQuarters;
    int mHP;
    bool mActive = true;
    bool mStarted = false;
    bool mIsAllowRemove = false;

    std::vector<MonsterBulletPoolConfig> mBulletPool;
    std::vector<MonsterShootConfig> mShootList;
    std::string mShootGroupKey;
    int mPoolTick = 0;
    int mShootTick = 0;
    Volley mVolley;  // the one fired last
};

}  // namespace lw::game
