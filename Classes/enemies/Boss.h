// The opponent at the end of every fourth level, and of boss mode; `mBoss` while it lives.
//
// It flies in, has its say, and fights through its phases: a patrol, a timeline of bullet groups, and a
// special attack at each band of hit points, during which it is suspended. When its last phase runs out it
// has a last word, throws its drops and hands over to the win.
#pragma once

#include <string>
#include <vector>

#include "battle/DropsConfigs.h"
#include "battle/UnitSprite.h"
#include "data/BossRecords.h"
#include "data/GameData.h"
#include "enemies/Volley.h"

namespace lw::game {

class BossHPArticle;
class Effects;
class SpecialLine;

class Boss : public UnitSprite, public DropsConfigs, private GameData {
public:
    /// The boss of the battle's content, which must have one. The caller adds it to the battle.
    static Boss* create(Effects* effects) { return make<Boss>(effects); }

    explicit Boss(Effects* effects);

    /// Of the running phase.
    int getBHp() const { return mBHp; }
    void setBHp(int hitPoints) { mBHp = hitPoints; }
    /// What touching its body costs the hero.
    int getBBossCollisionDamage() const { return mConfig.damage; }
    void setBBossCollisionDamage(int damage) { mConfig.damage = damage; }
    /// No boss summons monsters.
    bool getIsSummonState() const { return mIsSummonState; }
    void setIsSummonState(bool summoning) { mIsSummonState = summoning; }
    /// What is left of the running phase; 100 before the fight.
    float hpPercent() const;
    /// From the moment a phase's hit points fall below zero until the next phase begins.
    bool isHpOut() const { return mIsHpOut; }

    int picId() const { return mConfig.picId; }
    /// The frame of one of its poses.
    std::string frameName(int pose) const;
    /// The picture, which rests on the boss's position. Wind-ups and special attacks move and fade it.
    Sprite& body() const { return *mBodySprite; }
    float getBossContentSizeWide() const { return mBodySprite->contentSize().width; }
    float getBossContentSizeHeight() const { return mBodySprite->contentSize().height; }
    /// Where its bullets start.
    Point muzzle() const { return position() - Point{0, mConfig.height / 2}; }

    /// A bullet or a beam has hit; the caller has lowered the hit points.
    void hurtExplode(const Node& hitter);
    void destroy() override;
    Rect coolideRect() const override;
    /// Until its last phase runs out.
    bool isActive() const override { return mActive; }
    int getMonsterScore() const override { return mConfig.score; }
    int getObjectIndex() const override { return 0; }

    void bEnterAnimation();
    void bossStandBy();
    /// Freezes the body in its pose.
    void bBossSuspendedAnimationFrames();
    /// Thaws it, into its standby.
    void bBossResumeAnimationFrames();

    /// The entrance has ended.
    void loadingBeforeBoss_dialog();
    /// A dialogue has ended.
    void talkEnd();

    /// Winds up a special attack, and holds the boss until that is over.
    void bSpecialBullets(const BossSpecialAttackConfig& attack);
    bool getIsSuspendedPhase() const { return mIsSuspendedPhase; }
    void setIsSuspendedPhase(bool suspended) { mIsSuspendedPhase = suspended; }
    /// Pauses the boss but not its body. Whoever resumes the whole battle calls this again.
    void bBossSuspendedMovement();
    /// Lets it go on, from the first waypoint of its route.
    void bBossResumeMovement();

private:
    void update(float seconds) override;
    void draw(Renderer& renderer, const DrawState& state) const override;
    const BossConfig& runningPhase() const;
    void showPose(int pose);
    void openDialogue(const std::string& dialogueId);

    void endPhase();
    void bBossDeathAnimation(Action* afterwards);
    void bBossIntoNextPhase();
    void bBossBackInitialPoint();
    void loadingAfterBoss_dialogue();
    void dropProps();

    // The timeline: BossTimeline.cpp.
    void beganToMove();
    void bTimerToZero();
    void BeganAttack();
    bool bBossDetermineSpecialAttack();
    void startStep(const BossBehavior& step);
    void startAction(const BossBehavior& step);
    static std::size_t calculateBulletPackageNumber(const std::string& groupKey);
    void bBossFireBullet();
    void bCaclulateActionDuration();
    void shoot(const std::string& packageKey);

    BossConfig mConfig;  // the first phase's row, which speaks for the whole boss
    WeakPtr<Effects> mEffects;
    RefPtr<Sprite> mBodySprite;
    RefPtr<BossHPArticle> mHpBar;
    RefPtr<SpecialLine> mSpecialLine;
    WeakPtr<Action> mBobAction;

    int mBHp;
    int mPhaseStartHp = 0;  // 0 until the fight begins
    int mPhase = 1;
    bool mIsHpOut = false;
    bool mActive = true;
    bool mIsSuspendedPhase = false;
    bool mIsSummonState = false;

    std::vector<BossBehavior> mPhaseBehaviors;
    int mTimelineTick = 0;
    BossBehavior mCurrentBehavior;       // the running step
    std::size_t mStepGroupCount = 0;     // how many bullet groups it has
    std::vector<double> mGroupEndTimes;  // of those fired so far, in seconds after its start
    int mFireTick = 0;
    BossBulletGroupConfig mCurrentGroup;  // the one fired last
    Volley mVolley;                       // likewise
};

}  // namespace lw::game
