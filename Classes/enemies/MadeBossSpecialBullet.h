// Directs one special attack of the suspended boss: picks its spots, shows its warnings, releases its bars,
// bombs or beams, and gives the boss back at the end. It clears itself when the boss's phase is over.
#pragma once

#include <vector>

#include "data/BossRecords.h"
#include "enemies/BossLaserBullet.h"
#include "enemies/SpecialAttack.h"
#include "scene/Sprite.h"

namespace lw::game {

class MadeBossSpecialBullet : public Node {
public:
    /// The attack starts when this is added to the battle. An unknown one does nothing, and holds the boss
    /// until its phase is over.
    static MadeBossSpecialBullet* createMadeBullet(const BossSpecialAttackConfig& attack) {
        return make<MadeBossSpecialBullet>(attack);
    }

    explicit MadeBossSpecialBullet(const BossSpecialAttackConfig& attack);

    int getSpecialAttackNum() const { return mSpecialAttackNum; }
    void setSpecialAttackNum(int repetitions) { mSpecialAttackNum = repetitions; }

private:
    using Step = void (MadeBossSpecialBullet::*)();

    void onEnter() override;
    void update(float seconds) override;
    void keepUp(Step step, float interval);
    void stopMaking();
    void cleanSpecialBullet();

    // A spot of a table, in points. Each comes once before any comes again, over the whole battle.
    static Point randomlyGeneratedOneBossAvailableLocation();
    static Point randomlyGeneratedOneShockWaveAvailableLocation();
    static Point randomlyGeneratedOneLightningRainAvailableLocation();
    static Point randomlyGeneratedOneExplosivesAvailableLocation();
    static Point randomlyGeneratedOneGrandCrossAvailableLocation();
    static Point randomlyGeneratedOneSmallCrossAvailableLocation();

    static bool canContinue();
    void showLaunchPoint(SpecialAttack look, Point place, float scale);
    void removeLaunchPoint();

    // The two attacks that teleport the boss a number of times.
    void teleportAnd(Action* afterwards);
    void repeatOrStop(Step repetition);
    void prepareLaunchImprisonAttack();
    void madeLaunchPoint();
    void launchImprisonAttack();
    void shedHoop();
    void intoNextPhase();
    void prepareLightenOut();
    void repeatLaunchLaserBullet();

    // Bars and bombs.
    void explosionLaunchPoint();
    void removeExplosionEffect(Sprite* marker);
    void madeSpecialBullet(Point place);
    void launchExplosionBullets();

    // Beams: MadeBossSpecialBulletLasers.cpp.
    static void placeBeam(const BossLaserBullet::Setup& beam, Point place);
    void launchLaser();
    void launchArcLaserBullet();
    static void launchDoubleCrossLaserBullet();
    void crossLaserAccumulator();
    void launchCrossLaserBullet();
    void launchSmallCrossBullet();
    void madeSmallCrossBullet();

    SpecialAttack mSpecialAttackId;
    float mDuration;        // seconds
    int mSpecialAttackNum;  // how many teleports
    int mRepeatCount = 1;   // which of them is running
    std::size_t mArcLaserCount = 0;
    int mSpecialBulletZOrder = -5;  // each bar falls behind those before it
    WeakPtr<Sprite> mAttackLaunchPoint;
    WeakPtr<Sprite> mShockWaveMarker;
};

}  // namespace lw::game
