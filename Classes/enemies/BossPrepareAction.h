// The wind-up before a special attack: a short animation of the boss's body, which is the player's warning.
// At its end it hands over to MadeBossSpecialBullet and leaves; it also leaves if the boss's phase ends
// first.
#pragma once

#include <vector>

#include "data/BossRecords.h"
#include "scene/Node.h"

namespace lw::game {

class Boss;

class BossPrepareAction : public Node {
public:
    static BossPrepareAction* creat(Boss& boss, const BossSpecialAttackConfig& attack) {
        return make<BossPrepareAction>(boss, attack);
    }

    BossPrepareAction(Boss& boss, const BossSpecialAttackConfig& attack);

    int getSpecialattackid() const { return mAttack.SpecialAttackId; }
    void setSpecialattackid(int id) { mAttack.SpecialAttackId = id; }
    double getFireDuration() const { return mAttack.duration; }
    void setFireDuration(double seconds) { mAttack.duration = seconds; }
    int getSpecialAttackNum() const { return mAttack.SpecialAttackNum; }
    void setSpecialAttackNum(int repetitions) { mAttack.SpecialAttackNum = repetitions; }

private:
    void update(float seconds) override;
    void startAttack();

    Action* windUpOf(const Boss& boss);
    Action* slideInFromBothSides(const Boss& boss);
    Action* hopAndFreeze(const Boss& boss);
    Action* playPoses(const Boss& boss, const std::vector<int>& poses, float secondsPerPose);
    Action* playListedPoses(const Boss& boss);

    BossSpecialAttackConfig mAttack;
};

}  // namespace lw::game
