// The wave director. It plays a level's leader waves in order, draws ordinary waves while each lasts, and
// once the field is empty after the last, brings the boss warning or the win and leaves the scene.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/ObjectArray.h"
#include "data/GameData.h"
#include "data/MonsterRecords.h"
#include "scene/Node.h"

namespace lw::game {

class Effects;
class Monster;

class LevelManager : public Node, public GameData {
public:
    static LevelManager* create(Effects* effects) { return make<LevelManager>(effects); }

    explicit LevelManager(Effects* effects);

    // With which the battle adds it.
    int getLevelManagerZOrder() const { return mLevelManagerZOrder; }
    void setLevelManagerZOrder(int zOrder) { mLevelManagerZOrder = zOrder; }
    int getLevelManagerTag() const { return mLevelManagerTag; }
    void setLevelManagerTag(int tag) { mLevelManagerTag = tag; }

    /// From the first tick of a leader wave until the director moves on. In between, an empty field says
    /// nothing about a wave that has yet to come.
    bool getIsSummonMonsterLock() const { return mIsSummonMonsterLock; }
    void setIsSummonMonsterLock(bool locked) { mIsSummonMonsterLock = locked; }

    /// Starts the leader wave that is due. The battle starts the first, the director the others.
    void loadLeaderMonster();
    /// The battle's tick, on which the director has nothing to do.
    void loadLevelResoures(int /*tick*/) {}

    /// A leader monster has died or left. Returns whether another is still on the field.
    bool detectionLeaderMonsterIfThereIsA();
    /// Any other monster has died or left.
    void detectionWhetherLevelsLastOrdinaryMonster();

private:
    void refreshMonster();
    void loadOrdinaryMonsters();
    /// The key of a group of the current ordinary set. Null if the set is empty.
    const std::string* notRepeatRandomOrdinaryMonstersToGetAPackage();
    void deployMonster(const std::string& groupKey, bool isLeaderWave);
    void monsterIntervalAppear();
    void creatMonsterToGameLayer(const MonsterGroupConfig& group);
    void obtainMonsterPackageData(const std::string& packageKey);
    void obtainMonsterData(const std::string& typeKey);
    void createMonster();
    static void sendIn(Monster& monster);

    int leaderWavesLeft() const;
    bool isLevelCleared() const;
    void detectionWhetherCustomsClearanceOrAppearBoss();
    void removeTemporaryMonster();
    void addBossToGamelayer();

    void guidingRoleAttackMonsters();
    void guidingRoleTransformation();

    WeakPtr<Effects> mEffects;
    int mLevelManagerZOrder = -500;
    int mLevelManagerTag = 230;

    int mLeaderIndex = 0;
    bool mIsSummonMonsterLock = false;
    bool mIsLeaderWaveDue = false;  // deployed, and its first tick is next
    std::string mOrdinarySetKey;

    std::vector<MonsterGroupConfig> mWaveGroups;
    int mWaveTick = 0;
    RefPtr<ObjectArray<Monster>> mPendingMonsters;  // hidden until their turn in the package

    // A key without a row spawns what was spawned last.
    std::optional<MonsterPackageConfig> mMonsterPackage;
    std::optional<MonsterElementConfig> mMonsterType;
};

}  // namespace lw::game
